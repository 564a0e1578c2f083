/*
 * Parses phone numbers and checks e-mail addresses and passwords, reporting the first error or
 * none. The phone, email and password validators run the required-field check first, so a blank
 * entry gets the empty-field error instead of a format one; isValidEmailFormat has no such check
 * and lets an absent text pass. validatePersonFields chains the checks and stops at the first
 * failure.
 */
#include "auth/core/MyValidation.h"

#include "auth/core/FieldValidation.h"
#include "net/NetHooks.h"
#include "platform/PhoneNumbers.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

bool isHorizontalSpace(QChar c)
{
    // Space separators and the tab: what the phone's white-space set holds, without
    // the line breaks.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString MyValidation::trimWhitespace(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The start < end test also ends the loop on an all-blank text, where both ends meet and the
    // result is empty.
    while (start < end && isHorizontalSpace(text.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

qsizetype MyValidation::visibleLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // toNextBoundary returns -1 past the end, so each positive position closes one cluster: a
    // letter followed by a combining accent counts once, and an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool MyValidation::isLongEnough(const QString& password)
{
    // Six is the minimum: " abcde " trims to 5 and fails, while "abc de" keeps its inner space and
    // passes.
    return visibleLength(trimWhitespace(password)) > 5;
}

MyValidation::PhoneResult MyValidation::validatePhoneNumber(
    const QString& regionCode, const std::optional<QString>& text, const QString& fieldName)
{
    if (const auto empty = validateRequiredField(text, fieldName))
        return { empty, {}, {} };
    PhoneNumbers* numbers = PhoneNumbers::shared();
    const std::optional<PhoneNumbers::Parsed> number
        = numbers ? numbers->parse(*text, regionCode) : std::nullopt;
    // A missing parser counts as a number that was not understood. Both number texts stay empty
    // here, unlike for the parsed but invalid number below.
    if (!number || number->e164.isEmpty() || !number->nationalNumber)
        return { MyValidationError::InvalidPhoneNumber(), {}, {} };
    PhoneResult result { std::nullopt, number->e164, QString::number(*number->nationalNumber) };
    if (!number->valid)
        result.error = MyValidationError::InvalidPhoneNumber();
    return result;
}

std::optional<MyValidationError> MyValidation::isValidEmailFormat(
    const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("^.+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2}[A-Za-z]*$")));
    if (pattern.match(trimWhitespace(*text)).hasMatch())
        return std::nullopt;
    return MyValidationError::InvalidEmail();
}

std::optional<MyValidationError> MyValidation::validateEmail(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (const auto empty = validateRequiredField(text, fieldName))
        return empty;
    return isValidEmailFormat(text);
}

std::optional<MyValidationError> MyValidation::validatePassword(
    const std::optional<QString>& text, const QString& fieldNameKey, bool lengthRule)
{
    const QString fieldName = NetHooks::tr(fieldNameKey);
    if (const auto empty = validateRequiredField(text, fieldName))
        return empty;
    if (lengthRule && !isLongEnough(*text))
        return MyValidationError::customError(QStringLiteral("password_length_error"));
    return std::nullopt;
}

MyValidation::PhoneResult MyValidation::validatePersonFields(const QString& regionCode,
    const std::optional<QString>& phone, const std::optional<QString>& name,
    const std::optional<QString>& email)
{
    const QString phoneField = QStringLiteral("phone_placeholder");
    if (auto empty = validateRequiredField(phone, phoneField))
        return { *empty, {}, {} };
    PhoneResult result = validatePhoneNumber(regionCode, phone, phoneField);
    if (result.error)
        return result;
    // The parsed phone stays in the result even when the name or email fails, so test error before
    // using the numbers.
    if (auto empty = validateRequiredField(name, QStringLiteral("full_name_title")))
        result.error = *empty;
    else if (auto bad = validateEmail(email, QStringLiteral("email_title")))
        result.error = *bad;
    return result;
}
