/*
 * Picks the phone text for the code screen by the alternative the variant holds.
 */
#include "auth/core/VerificationType.h"

QString VerificationType::shownPhone() const
{
    if (const auto* reset = std::get_if<forgetPassword>(&value))
        return reset->fullPhone;
    if (const auto* check = std::get_if<verify>(&value))
        return check->fullPhone;
    return {};
}
