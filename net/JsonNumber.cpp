#include "net/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

bool numberCharacter(char c)
{
    return digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The length of the JSON number at the start of text; 0 when there is none.
size_t grammarLength(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && text[i] == '-')
        ++i;
    if (i < n && text[i] == '0') {
        ++i;
    } else if (i < n && digit(text[i])) {
        while (i < n && digit(text[i]))
            ++i;
    } else {
        return 0;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (i >= n || !digit(text[i]))
            return 0;
        while (i < n && digit(text[i]))
            ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i >= n || !digit(text[i]))
            return 0;
        while (i < n && digit(text[i]))
            ++i;
    }
    return i;
}
} // namespace

std::optional<qint64> JsonNumber::whole(double value)
{
    // -2^63 converts exactly; 2^63 is the first double beyond.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || std::floor(value) != value || value < -limit || value >= limit)
        return std::nullopt;
    return qint64(value);
}

std::optional<JsonNumber::Value> JsonNumber::read(std::string_view literal)
{
    size_t end = 0;
    while (end < literal.size() && numberCharacter(literal[end]))
        ++end;
    literal = literal.substr(0, end);
    if (literal.empty() || grammarLength(literal) != literal.size())
        return std::nullopt;
    const char* first = literal.data();
    const char* last = first + literal.size();
    Value value;
    if (literal.find_first_of(".eE") == std::string_view::npos) {
        qint64 integer = 0;
        if (std::from_chars(first, last, integer).ec == std::errc()) {
            value.integer = integer;
            value.number = double(integer);
            return value;
        }
    }
    // Correctly rounded at any length; out of range both for an overflow and for a
    // number that is not zero but rounds to it.
    const auto [ptr, ec] = std::from_chars(first, last, value.number);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    value.integer = whole(value.number);
    return value;
}

std::optional<JsonNumber::Value> JsonNumber::readShort(std::string_view literal, double parsed)
{
    const size_t n = literal.size();
    size_t i = literal.starts_with('-') ? 1 : 0;
    const size_t first = i;
    qint64 whole = 0;
    while (i < n && digit(literal[i])) {
        if (i - first == 15)
            return std::nullopt; // longer than a short literal, and than the sum can hold
        whole = whole * 10 + (literal[i++] - '0');
    }
    size_t digits = i - first;
    if (digits == 0 || digits > 15 || (literal[first] == '0' && digits > 1))
        return std::nullopt;
    const bool fraction = i < n && literal[i] == '.';
    bool wholeFraction = true; // only zeros after the point
    if (fraction) {
        const size_t point = ++i;
        while (i < n && digit(literal[i]))
            wholeFraction &= literal[i++] == '0';
        digits += i - point;
        if (i == point || digits > 15)
            return std::nullopt;
    }
    if (i < n && numberCharacter(literal[i]))
        return std::nullopt; // an exponent, or what is no number
    Value value;
    if (fraction) {
        // At most 15 digits fit a double's mantissa exactly and so do the powers of ten
        // below 10^16: one correctly rounded division gives the value.
        value.number = parsed;
        if (wholeFraction)
            value.integer = first == 1 ? -whole : whole;
    } else {
        value.integer = first == 1 ? -whole : whole;
        value.number = double(*value.integer);
    }
    return value;
}

bool JsonNumber::anyBeyondDoubles(const char* json, size_t size)
{
    const char* const end = json + size;
    for (const char* at = json; at < end;) {
        const char c = *at;
        if (c == '"') {
            // Past the string: its bytes are well-formed, so an escape is two bytes.
            for (++at; at < end && *at != '"'; ++at) {
                if (*at == '\\')
                    ++at;
            }
            ++at;
        } else if (c == '-' || digit(c)) {
            const char* start = at;
            while (at < end && numberCharacter(*at))
                ++at;
            if (!read(std::string_view(start, size_t(at - start))))
                return true;
        } else {
            ++at;
        }
    }
    return false;
}
