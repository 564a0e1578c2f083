/*
 * Checks form input and returns either the failure or, for a phone number, its parsed form. Both
 * format checks first run validateRequiredField(), so blank input is reported as an empty field
 * and not as a bad format.
 */
#include "profile/MyValidation.h"

#include <QRegularExpression>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

std::optional<MyValidationError> validateRequiredField(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (!text || text->trimmed().isEmpty())
        return MyValidationError::emptyField(fieldName);
    return std::nullopt;
}

MyValidation::PhoneResult MyValidation::validatePhoneNumber(
    const std::optional<QString>& text, const QString& fieldName, const QString& region)
{
    if (auto empty = validateRequiredField(text, fieldName))
        return *empty;
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    i18n::phonenumbers::PhoneNumber parsed;
    const std::string digits = text->trimmed().toStdString();
    // Parsing alone is not enough: a number typed with "+" and another country's code can parse,
    // yet it is not valid for region.
    if (util->Parse(digits, region.toStdString(), &parsed) != PhoneNumberUtil::NO_PARSING_ERROR
        || !util->IsValidNumberForRegion(parsed, region.toStdString()))
        return MyValidationError { MyValidationError::Kind::InvalidPhoneNumber, fieldName };
    // national_number() is an integer, so no leading zero can remain in the text.
    return PhoneNumber { QString::number(parsed.national_number()), region };
}

std::optional<MyValidationError> MyValidation::validateEmail(
    const std::optional<QString>& text, const QString& fieldName)
{
    if (auto empty = validateRequiredField(text, fieldName))
        return empty;
    static const QRegularExpression pattern(
        QStringLiteral("^.+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2}[A-Za-z]*$"));
    if (!pattern.match(*text).hasMatch())
        return MyValidationError { MyValidationError::Kind::InvalidEmail, fieldName };
    return std::nullopt;
}
