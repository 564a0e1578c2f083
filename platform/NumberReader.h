#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// How the app reads a number the user typed: Arabic-Indic and Western digits alike, so a
// text reads the same whether it came from an Arabic or a Latin keyboard.
class NumberReader {
public:
    // The text with every Arabic-Indic digit made ASCII (StringExtensions::englishDigits);
    // nothing else changes (separators stay, so each field's own rules still judge them),
    // and the text keeps its length, so a cursor in it keeps its place.
    static QString asciiText(const QString& text);
    // The decimal number the whole text denotes: digits of either system with at most one
    // point and at least one digit; no sign, space or grouping. Nothing for any other text,
    // the empty one included.
    static std::optional<double> decimal(const QString& text);
    // The whole number the text denotes: digits of either system only, within 64 bits.
    static std::optional<qint64> integer(const QString& text);
};
