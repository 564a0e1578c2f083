/*
 * Turns a failed check into the text shown to the user, looking up its parts by localization key.
 */
#include "profile/MyValidationError.h"

#include "ui/Localization.h"

namespace {
QString localized(const QString& key)
{
    return L(key);
}

QString pair(const QString& first, const QString& second)
{
    // Both values go in with one arg() call, so a "%2" inside the first translation is left alone.
    return QStringLiteral("%1 %2").arg(localized(first), localized(second));
}
} // namespace

QString MyValidationError::message() const
{
    switch (kind) {
    case Kind::EmptyField:
        return pair(QStringLiteral("enter_field"), key);
    case Kind::customError:
        return localized(key);
    case Kind::InvalidPhoneNumber:
        return pair(QStringLiteral("field_not_valid"), QStringLiteral("phone_placeholder"));
    case Kind::InvalidEmail:
        return pair(QStringLiteral("field_not_valid"), QStringLiteral("email_title"));
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}
