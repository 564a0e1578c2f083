/*
 * Stateless text helpers: one maps digits character by character, the other hands the search to
 * PhoneNumbers.
 */
#include "platform/StringExtensions.h"

#include "platform/PhoneNumbers.h"

QString StringExtensions::englishDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // U+0663 is 3 above U+0660, so it becomes '0' + 3, which is '3'.
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
    return out;
}

QStringList StringExtensions::phoneNumbers(const QString& text)
{
    PhoneNumbers* numbers = PhoneNumbers::shared();
    if (text.isEmpty() || !numbers)
        return {};
    return numbers->findNumbers(text, QStringLiteral("SA"));
}
