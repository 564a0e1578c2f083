#pragma once

#include "profile/MyValidationError.h"

#include <QString>
#include <optional>
#include <variant>

// The form checks shared by the profile and contact forms.
class MyValidation {
public:
    struct PhoneNumber {
        QString nationalNumber; // digits, without the country code or a leading zero
        QString region;
    };
    using PhoneResult = std::variant<PhoneNumber, MyValidationError>;

    // Empty after trimming: EmptyField with fieldName; not a valid number of region:
    // InvalidPhoneNumber.
    static PhoneResult validatePhoneNumber(
        const std::optional<QString>& text, const QString& fieldName, const QString& region);
    // Empty after trimming: EmptyField; no address shape: InvalidEmail.
    static std::optional<MyValidationError> validateEmail(
        const std::optional<QString>& text, const QString& fieldName);
};

// EmptyField with fieldName when text is absent or blank after trimming blanks and line
// breaks.
std::optional<MyValidationError> validateRequiredField(
    const std::optional<QString>& text, const QString& fieldName);
