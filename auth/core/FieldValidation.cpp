/*
 * Form checks that return the first error found, or nothing when the text passes. The integer
 * check builds on the required-field check, so a blank text is reported as empty and never as a
 * bad number.
 */
#include "auth/core/FieldValidation.h"

#include <QRegularExpression>

namespace {

bool isBlank(const QString& text)
{
    // QString::trimmed removes white space and line breaks alike.
    return text.trimmed().isEmpty();
}

} // namespace

std::optional<MyValidationError> validateRequiredField(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (!text || isBlank(*text))
        return MyValidationError::EmptyField(fieldName);
    return std::nullopt;
}

std::optional<MyValidationError> validateRequiredFields(
    const QStringList& texts, const QString& fieldName)
{
    for (const QString& text : texts) {
        if (isBlank(text))
            return MyValidationError::EmptyField(fieldName);
    }
    return std::nullopt;
}

std::optional<MyValidationError> validateIntegerField(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (const auto empty = validateRequiredField(text, fieldName))
        return empty;
    // The pattern is needed because toLongLong alone ignores white space at the ends; " 12" is
    // turned away here.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // Stays false when the pattern fails or the value overflows: 9223372036854775807 passes,
    // 9223372036854775808 does not.
    bool inRange = false;
    if (integer.match(*text).hasMatch()) {
        // toLongLong takes a leading "+" or "-" and reports overflow as failure.
        text->toLongLong(&inRange, 10);
    }
    if (!inRange)
        return MyValidationError::invalidNumber(fieldName, *text);
    return std::nullopt;
}
