#pragma once

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string_view>

// JSON number literals read as QJsonDocument reads them, for the readers beside it:
// a value correctly rounded whatever the count of digits, a whole number within 64
// bits signed kept as an integer however it is written ("15", "15.000", "1.5e1"),
// and nothing for a literal beyond the doubles (too large, or so small that it rounds
// to zero), which QJsonDocument refuses.
namespace JsonNumber {

struct Value {
    // Set when QJsonDocument keeps the number as an integer.
    std::optional<qint64> integer;
    double number = 0;

    // What QJsonValue::toDouble gives of it.
    double toDouble() const { return integer ? double(*integer) : number; }
};

// The value of a literal as written in a body, up to its first character that cannot
// belong to a number; nothing when that is no JSON number or one beyond the doubles.
std::optional<Value> read(std::string_view literal);

// read(literal) for a literal of at most 15 digits and no exponent, given the value a
// correctly rounding parser made of it (every such reading gives the same double);
// nothing for any other literal, which read() then takes.
std::optional<Value> readShort(std::string_view literal, double parsed);

// The integer QJsonDocument keeps a double as: a whole number within 64 bits signed.
std::optional<qint64> whole(double value);

// Whether a well-formed JSON text holds, outside its strings, a number literal beyond
// the doubles.
bool anyBeyondDoubles(const char* json, size_t size);

} // namespace JsonNumber
