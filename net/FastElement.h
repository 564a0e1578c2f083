#pragma once

// Only for the sources of net/: the SIMD parser's header is large, so the public
// headers keep its elements as bytes and these helpers turn them back.
#include "net/JsonNode.h"

#include <QString>
#include <cstring>
#include <simdjson.h>
#include <string_view>
#include <type_traits>

namespace FastElement {

static_assert(sizeof(simdjson::dom::element) <= 16);
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

inline simdjson::dom::element load(const std::byte* bytes)
{
    simdjson::dom::element e;
    std::memcpy(static_cast<void*>(&e), bytes, sizeof e);
    return e;
}

inline void store(std::byte* bytes, const simdjson::dom::element& e)
{
    std::memcpy(bytes, static_cast<const void*>(&e), sizeof e);
}

inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Whether a UTF-8 key equals key, without converting either (keys are nearly
// always ASCII, where this is a plain compare).
inline bool keyEquals(std::string_view utf8, const QString& key)
{
    if (qsizetype(utf8.size()) < key.size())
        return false;
    const QChar* k = key.constData();
    for (qsizetype i = 0; i < qsizetype(utf8.size()); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[size_t(i)]);
        if (c >= 0x80)
            return QAnyStringView::equal(QUtf8StringView(utf8.data(), qsizetype(utf8.size())), key);
        if (i >= key.size() || k[i].unicode() != c)
            return false;
    }
    return qsizetype(utf8.size()) == key.size();
}

// The number a QJsonValue of the same literal would give through toDouble().
inline std::optional<double> number(const simdjson::dom::element& e)
{
    switch (e.type()) {
    case simdjson::dom::element_type::INT64:
        return double(int64_t(e));
    case simdjson::dom::element_type::UINT64:
        return double(uint64_t(e));
    case simdjson::dom::element_type::DOUBLE: {
        // QJsonDocument keeps a whole number as an integer, so -0.0 comes back as 0.
        const double d = double(e);
        return d == 0 ? 0.0 : d;
    }
    default:
        return std::nullopt;
    }
}

// The last member under key (QJsonDocument keeps the last of repeated keys).
inline std::optional<simdjson::dom::element> member(
    const simdjson::dom::element& object, const QString& key)
{
    std::optional<simdjson::dom::element> found;
    for (const simdjson::dom::key_value_pair field : simdjson::dom::object(object)) {
        if (keyEquals(field.key, key))
            found = field.value;
    }
    return found;
}

QJsonValue toQt(const simdjson::dom::element& e);

} // namespace FastElement
