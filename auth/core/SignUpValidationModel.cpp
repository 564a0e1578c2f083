/*
 * Checks the sign-up form field by field and, when all checks pass, assembles the request body.
 * validate runs one of its two callbacks, once, before returning. The first failing check reports
 * its error and ends the call, so the order of the checks sets which error the user sees first.
 */
#include "auth/core/SignUpValidationModel.h"

#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"

void SignUpValidationModel::validate(const std::function<void(const Parameters&)>& onSuccess,
    const std::function<void(const MyValidationError&)>& onFailure) const
{
    const QString phoneField = QStringLiteral("phone_placeholder");
    if (const auto error = validateRequiredField(phoneNumber, phoneField))
        return onFailure(*error);
    const MyValidation::PhoneResult phone
        = MyValidation::validatePhoneNumber(countryRegion, phoneNumber, phoneField);
    if (phone.error)
        return onFailure(*phone.error);
    if (const auto error = validateRequiredField(fullName, QStringLiteral("full_name_title")))
        return onFailure(*error);
    if (const auto error = MyValidation::validateEmail(email, QStringLiteral("email_title")))
        return onFailure(*error);
    if (const auto error = validateRequiredField(password, QStringLiteral("password_title")))
        return onFailure(*error);
    if (const auto error = MyValidation::validatePassword(
            password, QStringLiteral("new_password_placeholder"), true))
        return onFailure(*error);
    // The city has no text to check, so its absence is reported through a message key instead of
    // the empty-field error.
    if (!cityId)
        return onFailure(MyValidationError::customError(QStringLiteral("city_placeholder")));

    Parameters body;
    // The code is left out when absent or blank, but otherwise sent untrimmed: " AB1 " goes out
    // with its spaces.
    if (referralcode && !referralcode->trimmed().isEmpty())
        body.insert(QStringLiteral("ReferralByCode"), *referralcode);
    body.insert(QStringLiteral("PhoneKey"), phoneKey.value_or(QString()));
    // Taken from the parsed result, not the typed text: for region "SA" the entry "0501234567" is
    // sent as "501234567".
    body.insert(QStringLiteral("PhoneNumber"), phone.nationalNumber);
    body.insert(QStringLiteral("Name"), fullName.value_or(QString()));
    body.insert(QStringLiteral("Email"), email.value_or(QString()));
    body.insert(QStringLiteral("CityId"), *cityId);
    body.insert(QStringLiteral("Password"), password.value_or(QString()));
    body.insert(QStringLiteral("Gender"), isMale);
    body.insert(QStringLiteral("IsSaudi"), false);
    body.insert(QStringLiteral("IdentityNumber"), QString());
    body.insert(QStringLiteral("DateOfBirth"), QString());
    onSuccess(body);
}
