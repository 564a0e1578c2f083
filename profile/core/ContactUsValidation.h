#pragma once

#include "auth/core/MyValidationError.h"

#include <QString>
#include <QVariantMap>
#include <optional>
#include <variant>

// The contact form as the user left it, and its checks.
struct ContactUsValidation {
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;
    std::optional<QString> fullName;
    std::optional<QString> email;
    QString countryRegion;
    QString message;

    // The request parameters, or the first failed check: phone, name, e-mail, message.
    std::variant<QVariantMap, MyValidationError> validate() const;
};
