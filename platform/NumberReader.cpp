/*
 * Reads typed numbers by making the digits ASCII, matching the whole text against a strict shape
 * and only then converting.
 */
#include "platform/NumberReader.h"

#include "platform/StringExtensions.h"

#include <QLocale>
#include <QRegularExpression>

QString NumberReader::asciiText(const QString& text)
{
    return StringExtensions::englishDigits(text);
}

std::optional<double> NumberReader::decimal(const QString& text)
{
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]*)?|\\.[0-9]+")));
    const QString ascii = asciiText(text);
    if (!shape.match(ascii).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(ascii, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint64> NumberReader::integer(const QString& text)
{
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    const QString ascii = asciiText(text);
    if (!shape.match(ascii).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = ascii.toLongLong(&ok);
    // Digits alone can still overflow: 9223372036854775808 is one too many and gives nothing.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
