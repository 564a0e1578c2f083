#pragma once

#include "auth/core/MyValidationError.h"

#include <QString>
#include <optional>

// The shared checks of phone numbers, e-mail addresses and passwords. Stateless.
class MyValidation {
public:
    struct PhoneResult {
        std::optional<MyValidationError> error;
        QString e164; // "+966501234567"; empty when the number was not understood
        QString nationalNumber; // "501234567": digits, no leading zero
    };

    // Parses the text as typed, with regionCode ("SA") for numbers without a country
    // code; a number that parses but is not valid fails with both texts filled.
    static PhoneResult validatePhoneNumber(
        const QString& regionCode, const std::optional<QString>& text, const QString& fieldName);
    static std::optional<MyValidationError> isValidEmailFormat(const std::optional<QString>& text);
    static std::optional<MyValidationError> validateEmail(
        const std::optional<QString>& text, const QString& fieldName);
    // The phone, name and email of a person's form, in that order: the phone required and
    // parsed for regionCode, the name required, the email valid; the first failure is the
    // result's error.
    static PhoneResult validatePersonFields(const QString& regionCode,
        const std::optional<QString>& phone, const std::optional<QString>& name,
        const std::optional<QString>& email);
    // fieldNameKey is localized into the EmptyField name; with the length rule a
    // password needs more than 5 characters once blanks at either end are trimmed.
    static std::optional<MyValidationError> validatePassword(
        const std::optional<QString>& text, const QString& fieldNameKey, bool lengthRule);

    // Blanks and tabs off both ends; line breaks stay.
    static QString trimWhitespace(const QString& text);
    // Characters as the user sees them (grapheme clusters).
    static qsizetype visibleLength(const QString& text);
    // The length rule of password forms: more than 5 characters after trimWhitespace.
    static bool isLongEnough(const QString& password);
};
