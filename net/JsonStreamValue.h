#pragma once

// Only for sources: reading records in one pass over a body with the SIMD parser's
// streaming API, field by field in the order the server writes them, straight into
// the record. Every reader gives true when the value was read, and false for anything
// else: a value of another type, a malformed one, or one this road leaves to the
// document readers (numbers beyond 64 bits, nesting deeper than a record needs). On
// false the whole body is read again by the document road, which then decides, so
// these readers only ever have to be right about what they accept.
#include "net/JsonNumber.h"
#include "net/JsonReader.h"
#include "net/TextPool.h"

#include <QList>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <simdjson.h>
#include <string_view>
#include <utility>

// A value met in the stream (reading it moves the stream past it), and the pool its
// texts are made in.
class JsonStreamValue {
public:
    simdjson::ondemand::value& value;
    TextPool& texts;
};

namespace JsonStream {

using simdjson::SUCCESS;
using simdjson::ondemand::value;

// Whether v is null (then consumed). A reader tries its own type first and asks this
// only when that failed, so a value that is neither is refused here.
inline bool null(value& v)
{
    bool isNull = false;
    return v.is_null().get(isNull) == SUCCESS && isNull;
}

// An explicit null read into an optional: it leaves the optional empty.
template <class T> bool readNull(value& v, std::optional<T>& out)
{
    if (!null(v))
        return false;
    out.reset();
    return true;
}

// A number as the document road reads it. The parser's own values are used only for
// short literals: with many digits they can be wrong, and it takes numbers that round to
// zero, which the document road refuses. Its check of the literal and its step past it
// are kept.
inline bool number(value& v, JsonNumber::Value& out)
{
    const std::string_view literal = v.raw_json_token();
    double checked = 0;
    if (v.get_double().get(checked) != SUCCESS)
        return false;
    // Short literals, nearly all of them, are taken as the parser read them.
    std::optional<JsonNumber::Value> read = JsonNumber::readShort(literal, checked);
    if (!read)
        read = JsonNumber::read(literal);
    if (!read)
        return false;
    out = *read;
    return true;
}

inline bool read(TextPool&, value& v, std::optional<qint64>& out)
{
    // Nearly every whole number is a small integer literal.
    int64_t i = 0;
    if (v.get_int64().get(i) == SUCCESS) {
        out = i;
        return true;
    }
    if (readNull(v, out))
        return true;
    JsonNumber::Value n;
    if (!number(v, n) || !n.integer)
        return false; // no number, or one no integer holds
    out = n.integer;
    return true;
}

inline bool read(TextPool&, value& v, std::optional<double>& out)
{
    JsonNumber::Value n;
    if (number(v, n)) {
        out = n.toDouble();
        return true;
    }
    return readNull(v, out);
}

inline bool read(TextPool& texts, value& v, std::optional<QString>& out)
{
    // The text is made from the body's bytes, escapes and all, in one step.
    simdjson::ondemand::raw_json_string text;
    if (v.get_raw_json_string().get(text) == SUCCESS)
        return texts.fromJson(text.raw(), out.emplace());
    return readNull(v, out);
}

inline bool read(TextPool&, value& v, std::optional<bool>& out)
{
    bool b = false;
    if (v.get_bool().get(b) == SUCCESS) {
        out = b;
        return true;
    }
    return readNull(v, out);
}

// Reads and checks a value of any kind without keeping it: a member no record reads
// must be well-formed JSON all the same.
bool skip(value& v);

// A key's bytes as machine words, for comparing a word at a time.
struct KeyWords {
    static constexpr size_t maxWords = 6;
    std::array<std::uint64_t, maxWords> words {};

    constexpr explicit KeyWords(std::string_view key)
    {
        for (size_t i = 0; i < key.size() && i < maxWords * 8; ++i) {
            const size_t shift
                = std::endian::native == std::endian::little ? 8 * (i % 8) : 8 * (7 - i % 8);
            words[i / 8] |= std::uint64_t(static_cast<unsigned char>(key[i])) << shift;
        }
    }
};

// One key of a record and how its value is read into the record.
template <class R> struct Field {
    constexpr Field(std::string_view key, bool (*read)(TextPool&, value&, R&))
        : key(key)
        , words(key)
        , read(read)
    {
    }
    std::string_view key;
    KeyWords words;
    bool (*read)(TextPool& texts, value& v, R& record);
};

// A record type's fields: specialised next to the records that are read this way,
// with fields listing each key and its reader.
template <class R> struct Fields;

// Whether the key as written, up to its closing quote, is the field's (which has no
// quote or backslash of its own, so an escaped key never matches here).
template <class R>
inline bool rawKeyIs(simdjson::ondemand::raw_json_string raw, const Field<R>& field)
{
    const char* written = raw.raw();
    const size_t size = field.key.size();
    // Past the key's end lie at least its closing quote and the padding of the body,
    // so reading whole words up to the key's length stays inside the buffer.
    if (written[size] != '"')
        return false;
    if (size > KeyWords::maxWords * 8)
        return std::string_view(written, size) == field.key;
    size_t i = 0;
    for (; (i + 1) * 8 <= size; ++i) {
        std::uint64_t word;
        std::memcpy(&word, written + i * 8, sizeof word);
        if (word != field.words.words[i])
            return false;
    }
    if (const size_t rest = size % 8) {
        std::uint64_t word;
        std::memcpy(&word, written + i * 8, sizeof word);
        const std::uint64_t mask = std::endian::native == std::endian::little
            ? (std::uint64_t(1) << (8 * rest)) - 1
            : ~((std::uint64_t(1) << (8 * (8 - rest))) - 1);
        if ((word & mask) != field.words.words[i])
            return false;
    }
    return true;
}

// Reads the object v into record, key by key: a key read twice takes its last value,
// as the document road does; keys no field names are checked and left.
template <class R> bool readRecord(TextPool& texts, value& v, R& record)
{
    simdjson::ondemand::object object;
    if (v.get_object().get(object) != SUCCESS)
        return false;
    constexpr auto& fields = Fields<R>::fields;
    constexpr size_t count = std::size(fields);
    // Keys nearly always come in the fields' order, so each key is first compared
    // with the one after the last matched.
    size_t next = 0;
    for (auto member : object) {
        if (member.error() != SUCCESS)
            return false;
        simdjson::ondemand::field& field = member.value_unsafe();
        const simdjson::ondemand::raw_json_string raw = field.key();
        size_t at = count;
        if (next < count && rawKeyIs(raw, fields[next])) {
            at = next;
        } else {
            for (size_t i = 0; i < count; ++i) {
                if (rawKeyIs(raw, fields[i])) {
                    at = i;
                    break;
                }
            }
        }
        if (at == count) {
            // An escaped key, or one no field names: compared as it reads.
            std::string_view key;
            if (field.unescaped_key().get(key) != SUCCESS)
                return false;
            for (size_t i = 0; i < count; ++i) {
                if (fields[i].key == key) {
                    at = i;
                    break;
                }
            }
        }
        if (at == count) {
            if (!skip(field.value()))
                return false;
            continue;
        }
        if (!fields[at].read(texts, field.value(), record))
            return false;
        next = at + 1;
    }
    return true;
}

template <class R>
requires requires
{
    Fields<R>::fields;
}
bool read(TextPool& texts, value& v, std::optional<R>& out)
{
    if (readNull(v, out))
        return true;
    out.emplace();
    return readRecord(texts, v, *out);
}

template <class R>
requires requires
{
    Fields<R>::fields;
}
bool read(TextPool& texts, value& v, std::optional<QList<R>>& out)
{
    simdjson::ondemand::array array;
    if (v.get_array().get(array) != SUCCESS) {
        return readNull(v, out);
    }
    // Counted first, so that the records are read in place into a list of the exact
    // size: a list that grew as it was read would move them over and over, into ever
    // new memory, and hold up to twice their room at its peak.
    size_t count = 0;
    if (array.count_elements().get(count) != SUCCESS)
        return false;
    // Made empty all at once and filled through a plain pointer: appending checks
    // the list's room and sharing for each record.
    QList<R> list(static_cast<qsizetype>(count));
    R* const records = list.data();
    size_t at = 0;
    for (auto element : array) {
        if (at == count || element.error() != SUCCESS
            || !readRecord(texts, element.value_unsafe(), records[at++]))
            return false;
    }
    if (at != count)
        return false;
    out = std::move(list);
    return true;
}

template <auto member> struct MemberOf;
template <class R, class M, M R::*member> struct MemberOf<member> {
    using Record = R;
};

// The field under key read into member by the reader of the member's type.
template <auto member>
constexpr Field<typename MemberOf<member>::Record> field(std::string_view key)
{
    using R = typename MemberOf<member>::Record;
    return { key,
        [](TextPool& texts, value& v, R& record) { return read(texts, v, record.*member); } };
}

} // namespace JsonStream
