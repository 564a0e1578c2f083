#pragma once

#include "auth/core/MyValidationError.h"

#include <QStringList>
#include <optional>

// The required-field and number checks every form of the app shares. Texts are
// trimmed only to decide emptiness.

// EmptyField(fieldName) when the text is absent or blank after trimming white space
// and line breaks.
std::optional<MyValidationError> validateRequiredField(
    const std::optional<QString>& text, const QString& fieldName);
// EmptyField(fieldName) at the first blank text of the list; none for an empty list.
std::optional<MyValidationError> validateRequiredFields(
    const QStringList& texts, const QString& fieldName);
// EmptyField when blank; otherwise the untrimmed text must be a whole decimal number
// (one optional sign, digits only) within the signed 64-bit range, else
// invalidNumber(fieldName, text).
std::optional<MyValidationError> validateIntegerField(
    const std::optional<QString>& text, const QString& fieldName);
