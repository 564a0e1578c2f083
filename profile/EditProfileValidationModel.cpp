#include "profile/EditProfileValidationModel.h"

#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"

std::variant<QVariantMap, MyValidationError> EditProfileValidationModel::validate(
    std::optional<qint64> cityId, const std::optional<QDate>& birthDate) const
{
    const QString phoneField = QStringLiteral("phone_placeholder");
    if (auto empty = validateRequiredField(phoneNumber, phoneField))
        return *empty;
    const MyValidation::PhoneResult phone
        = MyValidation::validatePhoneNumber(countryRegion, phoneNumber, phoneField);
    if (phone.error)
        return *phone.error;
    if (auto empty = validateRequiredField(fullName, QStringLiteral("full_name_title")))
        return *empty;
    if (auto bad = MyValidation::validateEmail(email, QStringLiteral("email_title")))
        return *bad;
    if (!cityId)
        return MyValidationError::customError(QStringLiteral("city_placeholder"));
    QVariantMap parameters;
    parameters.insert(QStringLiteral("Name"), *fullName);
    parameters.insert(QStringLiteral("Email"), *email);
    if (phoneKey)
        parameters.insert(QStringLiteral("PhoneKey"), *phoneKey);
    parameters.insert(QStringLiteral("PhoneNumber"), phone.nationalNumber);
    parameters.insert(QStringLiteral("CityId"), *cityId);
    if (birthDate)
        parameters.insert(
            QStringLiteral("DateOfBirth"), birthDate->toString(QStringLiteral("yyyy-MM-dd")));
    parameters.insert(QStringLiteral("Gender"), isMale);
    return parameters;
}
