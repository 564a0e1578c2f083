/*
 * Checks the contact form step by step, stops at the first error, and otherwise builds the request
 * parameters.
 */
#include "profile/core/ContactUsValidation.h"

#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"

std::variant<QVariantMap, MyValidationError> ContactUsValidation::validate() const
{
    const MyValidation::PhoneResult phone
        = MyValidation::validatePersonFields(countryRegion, phoneNumber, fullName, email);
    if (phone.error)
        return *phone.error;
    if (auto empty = validateRequiredField(message, QStringLiteral("message_placeholder")))
        return *empty;
    QVariantMap parameters;
    // The phone key is optional and not checked here; without one the parameter is left out.
    if (phoneKey)
        parameters.insert(QStringLiteral("UserPhoneKey"), *phoneKey);
    // Sends the number as the validation returned it, not the text typed. The dereferences below
    // rely on validatePersonFields having reported a missing name or e-mail.
    parameters.insert(QStringLiteral("UserPhoneNumber"), phone.nationalNumber);
    parameters.insert(QStringLiteral("UserName"), *fullName);
    parameters.insert(QStringLiteral("UserEmail"), *email);
    parameters.insert(QStringLiteral("Message"), message);
    return parameters;
}
