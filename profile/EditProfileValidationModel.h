#pragma once

#include "auth/core/MyValidationError.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <variant>

// The edit form as the user left it, and its checks.
struct EditProfileValidationModel {
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;
    std::optional<QString> fullName;
    std::optional<QString> email;
    QString countryRegion;
    bool isMale = true;

    // The update's parameters, or the first failed check: phone, name, e-mail, city.
    // The birth date is a calendar day, sent as that day.
    std::variant<QVariantMap, MyValidationError> validate(
        std::optional<qint64> cityId, const std::optional<QDate>& birthDate) const;
};
