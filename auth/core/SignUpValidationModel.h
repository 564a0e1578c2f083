#pragma once

#include "auth/core/MyValidationError.h"
#include "net/Parameters.h"

#include <QString>
#include <functional>
#include <optional>

// The sign-up form as submitted, checked in a fixed order and turned into the
// "Users/Register" body.
struct SignUpValidationModel {
    std::optional<QString> phoneKey;
    std::optional<QString> phoneNumber;
    std::optional<QString> fullName;
    std::optional<QString> email;
    std::optional<QString> password;
    QString countryRegion;
    std::optional<qint64> cityId;
    bool isMale = true;
    std::optional<QString> referralcode;

    // Calls exactly one callback, before returning: the body, or the first failure.
    void validate(const std::function<void(const Parameters&)>& onSuccess,
        const std::function<void(const MyValidationError&)>& onFailure) const;
};
