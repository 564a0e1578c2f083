#include "net/AddTourimsResrvationParamsConstants.h"

#include <iterator>

namespace {
// In the order of Case.
const char* const texts[] = {
    "TourismExpertUserId",
    "StartDate",
    "StartTime",
    "StartFrom",
    "SeatCount",
    "FromLongitude",
    "FromLatitude",
    "PaymentType",
    "TourismRoutes",
    "Coupon",
};
} // namespace

std::optional<AddTourimsResrvationParamsConstants>
AddTourimsResrvationParamsConstants::fromRawValue(const QString& text)
{
    for (int i = 0; i < int(std::size(texts)); ++i) {
        if (text == QLatin1String(texts[i]))
            return AddTourimsResrvationParamsConstants(static_cast<Case>(i));
    }
    return std::nullopt;
}

QString AddTourimsResrvationParamsConstants::rawValue() const
{
    return QString::fromLatin1(texts[value]);
}
