/*
 * Runs the shared person checks first and the city check second, and builds the parameter map only
 * when both pass.
 */
#include "profile/EditProfileValidationModel.h"

#include "auth/core/MyValidation.h"

std::variant<QVariantMap, MyValidationError> EditProfileValidationModel::validate(
    std::optional<qint64> cityId, const std::optional<QDate>& birthDate) const
{
    const MyValidation::PhoneResult phone
        = MyValidation::validatePersonFields(countryRegion, phoneNumber, fullName, email);
    if (phone.error)
        return *phone.error;
    if (!cityId)
        return MyValidationError::customError(QStringLiteral("city_placeholder"));
    QVariantMap parameters;
    parameters.insert(QStringLiteral("Name"), *fullName);
    parameters.insert(QStringLiteral("Email"), *email);
    // Missing optional values are left out of the map, not sent empty.
    if (phoneKey)
        parameters.insert(QStringLiteral("PhoneKey"), *phoneKey);
    // Sends the number as the phone check returned it, not the text from the form.
    parameters.insert(QStringLiteral("PhoneNumber"), phone.nationalNumber);
    parameters.insert(QStringLiteral("CityId"), *cityId);
    if (birthDate)
        parameters.insert(
            QStringLiteral("DateOfBirth"), birthDate->toString(QStringLiteral("yyyy-MM-dd")));
    parameters.insert(QStringLiteral("Gender"), isMale);
    return parameters;
}
