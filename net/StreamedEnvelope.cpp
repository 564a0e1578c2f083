#include "net/StreamedEnvelope.h"

#include "net/JsonStreamValue.h"

#include <cstring>
#include <memory>

namespace {
// Values no record reads are checked to this depth; deeper ones go the document way.
constexpr int maxSkipDepth = 64;
// A parser keeps buffers the size of the largest body it read; one of up to this
// size is kept per thread for the next body, larger ones are let go.
constexpr size_t keptCapacity = 4 * 1024 * 1024;

// The parser and the padded copy of the body it reads, kept per thread.
struct Reader {
    simdjson::ondemand::parser parser;
    std::unique_ptr<char[]> buffer;
    size_t bufferSize = 0;
};
thread_local std::unique_ptr<Reader> spare;

bool skip(JsonStream::value& v, int depth)
{
    using simdjson::SUCCESS;
    using simdjson::ondemand::json_type;
    if (depth > maxSkipDepth)
        return false;
    json_type type;
    if (v.type().get(type) != SUCCESS)
        return false;
    switch (type) {
    case json_type::object: {
        simdjson::ondemand::object object;
        if (v.get_object().get(object) != SUCCESS)
            return false;
        for (auto member : object) {
            std::string_view key;
            // The key is unescaped so that a bad escape in it is caught.
            if (member.error() != SUCCESS
                || member.value_unsafe().unescaped_key().get(key) != SUCCESS
                || !skip(member.value_unsafe().value(), depth + 1))
                return false;
        }
        return true;
    }
    case json_type::array: {
        simdjson::ondemand::array array;
        if (v.get_array().get(array) != SUCCESS)
            return false;
        for (auto element : array) {
            if (element.error() != SUCCESS || !skip(element.value_unsafe(), depth + 1))
                return false;
        }
        return true;
    }
    case json_type::string: {
        std::string_view text;
        return v.get_string().get(text) == SUCCESS;
    }
    case json_type::number: {
        JsonNumber::Value n;
        return JsonStream::number(v, n);
    }
    case json_type::boolean: {
        bool b = false;
        return v.get_bool().get(b) == SUCCESS;
    }
    case json_type::null:
        return JsonStream::null(v);
    }
    return false;
}
} // namespace

bool JsonStream::skip(value& v)
{
    return ::skip(v, 1);
}

bool StreamedEnvelope::read(const QByteArray& body, ReadModel readModel, void* out)
{
    using simdjson::SUCCESS;
    std::unique_ptr<Reader> reader = spare ? std::move(spare) : std::make_unique<Reader>();
    const size_t size = size_t(body.size());
    const size_t padded = size + simdjson::SIMDJSON_PADDING;
    // A body with room after its bytes (as the network gives them) is read where it
    // lies; any other is copied into a buffer with that room.
    const char* bytes = body.constData();
    size_t room = size_t(body.capacity()) + 1; // the terminating zero is readable too
    if (room < padded) {
        if (reader->bufferSize < padded) {
            reader->buffer = std::make_unique<char[]>(padded);
            reader->bufferSize = padded;
        }
        std::memcpy(reader->buffer.get(), body.constData(), size);
        std::memset(reader->buffer.get() + size, 0, simdjson::SIMDJSON_PADDING);
        bytes = reader->buffer.get();
        room = reader->bufferSize;
    }

    const bool read = [&] {
        simdjson::ondemand::document document;
        if (reader->parser.iterate(bytes, size, room).get(document) != SUCCESS)
            return false;
        simdjson::ondemand::object root;
        if (document.get_object().get(root) != SUCCESS)
            return false;
        TextPool texts;
        bool sawModel = false;
        for (auto member : root) {
            std::string_view key;
            if (member.error() != SUCCESS)
                return false;
            simdjson::ondemand::field& field = member.value_unsafe();
            if (field.unescaped_key().get(key) != SUCCESS)
                return false;
            if (key == "model") {
                JsonStreamValue model { field.value(), texts };
                if (!readModel(model, out))
                    return false;
                sawModel = true;
            } else if (!JsonStream::skip(field.value())) {
                return false;
            }
        }
        // Nothing may follow the object: past its end the stream has no place left.
        const char* after = nullptr;
        return sawModel && document.current_location().get(after) == simdjson::OUT_OF_BOUNDS;
    }();

    if (reader->parser.capacity() <= keptCapacity && reader->bufferSize <= keptCapacity)
        spare = std::move(reader);
    return read;
}
