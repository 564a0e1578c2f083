#pragma once

#include <QString>

// A form check that failed, with what it says to the user.
struct MyValidationError {
    enum class Kind { EmptyField, customError, InvalidPhoneNumber, InvalidEmail };

    Kind kind = Kind::EmptyField;
    // The field name key (EmptyField) or the message key (customError).
    QString key;

    static MyValidationError emptyField(const QString& fieldName)
    {
        return { Kind::EmptyField, fieldName };
    }
    static MyValidationError customError(const QString& messageKey)
    {
        return { Kind::customError, messageKey };
    }

    // The localized message: "enter_field" and the field name, the custom key, or
    // "field_not_valid" with "phone_placeholder" or "email_title".
    QString message() const;

    bool operator==(const MyValidationError&) const = default;
};
