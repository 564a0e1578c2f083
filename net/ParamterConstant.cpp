/*
 * Translates between enumerators and their key texts through one table, in which an enumerator's
 * value is its text's position.
 */
#include "net/ParamterConstant.h"

#include <iterator>

namespace {
// In the order of Case.
const char* const texts[] = {
    "TouristAreaId",
    "IsCurrent",
    "Page",
    "GuideLicence",
    "HourCost",
    "Bio",
    "TourismExpertAreas",
    "TourismExpertLanguages",
    "YearsOfExperienceCount",
    "TourismProgramFile",
    "TourismExpertId",
    "SeatCount",
    "IsCash",
    "FromLatitude",
    "FromLongitude",
    "FromCaption",
    "StartDateTime",
    "EndDateTime",
    "TourismProgram",
    "Id",
    "PrebookingOfferId",
    "TourReservationId",
};
} // namespace

std::optional<ParamterConstant> ParamterConstant::fromRawValue(const QString& text)
{
    // The index found is cast straight to the enumerator: "Page" matches at 2, the value of Page.
    // A text inserted without its enumerator would shift all later ones in both directions.
    for (int i = 0; i < int(std::size(texts)); ++i) {
        if (text == QLatin1String(texts[i]))
            return ParamterConstant(static_cast<Case>(i));
    }
    return std::nullopt;
}

QString ParamterConstant::rawValue() const
{
    // Latin-1 decoding suffices because the table's texts are plain ASCII.
    return QString::fromLatin1(texts[value]);
}
