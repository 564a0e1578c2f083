#include "net/FastJsonDocument.h"

#include "net/FastElement.h"
#include "net/JsonNumber.h"

#include <string_view>

namespace {
// Deeper bodies go to QJsonDocument, whose own limit (with the list that wraps a
// reply) lies a little above this.
constexpr size_t maxDepth = 1000;
// A parser keeps buffers the size of the largest body it read; one of up to this
// size is kept per thread for the next body, larger ones are let go.
constexpr size_t keptCapacity = 4 * 1024 * 1024;

thread_local std::unique_ptr<simdjson::dom::parser> spare;

// Whether a double of the parsed value is zero: the parser reads a number too small for
// a double as zero, where QJsonDocument refuses it, so only then are the literals read.
bool anyZeroDouble(const simdjson::dom::element& e)
{
    using simdjson::dom::element_type;
    switch (e.type()) {
    case element_type::ARRAY:
        for (const simdjson::dom::element item : simdjson::dom::array(e)) {
            if (anyZeroDouble(item))
                return true;
        }
        return false;
    case element_type::OBJECT:
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(e)) {
            if (anyZeroDouble(field.value))
                return true;
        }
        return false;
    case element_type::DOUBLE:
        return double(e) == 0;
    default:
        return false;
    }
}

bool startsWithMark(const char* hex)
{
    return (hex[0] | 0x20) == 'f' && (hex[1] | 0x20) == 'e' && (hex[2] | 0x20) == 'f'
        && (hex[3] | 0x20) == 'f';
}

// Whether a text may start with U+FEFF. The parser's texts do not say whether they were
// escaped, and QJsonDocument keeps the character only in a text with escapes; a quote
// before it can also be an escaped one, which only sends the body the Qt way.
bool anyTextStartsWithMark(const char* body, size_t size)
{
    const std::string_view text(body, size);
    if (text.find("\"\xef\xbb\xbf") != std::string_view::npos)
        return true;
    for (size_t at = text.find("\"\\u"); at != std::string_view::npos;
         at = text.find("\"\\u", at + 1)) {
        if (at + 7 <= size && startsWithMark(body + at + 3))
            return true;
    }
    return false;
}
} // namespace

struct FastJsonDocument::Parser {
    std::unique_ptr<simdjson::dom::parser> parser;
    simdjson::dom::element root;
};

FastJsonDocument::FastJsonDocument(const QByteArray& body)
    : parser(std::make_unique<Parser>())
{
    parser->parser = spare ? std::move(spare) : std::make_unique<simdjson::dom::parser>();
    simdjson::dom::parser& p = *parser->parser;
    const size_t size = size_t(body.size());
    if ((p.capacity() < size || p.max_depth() != maxDepth)
        && p.allocate(qMax(size, p.capacity()), maxDepth) != simdjson::SUCCESS)
        return;
    // A body with room after its bytes (as the network gives them) is read where it
    // lies; the parser copies any other.
    const bool roomAfter = size_t(body.capacity()) + 1 >= size + simdjson::SIMDJSON_PADDING;
    const auto result = p.parse(body.constData(), size, !roomAfter);
    if (result.error() != simdjson::SUCCESS)
        return;
    parser->root = result.value_unsafe();
    if (anyZeroDouble(parser->root) && JsonNumber::anyBeyondDoubles(body.constData(), size))
        return;
    if (anyTextStartsWithMark(body.constData(), size))
        return;
    parsed = true;
}

FastJsonDocument::~FastJsonDocument()
{
    if (parser->parser && parser->parser->capacity() <= keptCapacity)
        spare = std::move(parser->parser);
}

JsonNode FastJsonDocument::root() const
{
    JsonNode node;
    if (!parsed)
        return JsonNode(QJsonValue());
    node.fast = true;
    FastElement::store(node.element, parser->root);
    return node;
}
