/*
 * Checks raw trip-type ids, names a type from the shared app metadata, and decides from the type
 * and the signed-in user's role which cards are hidden.
 */
#include "trips/core/TripTypes.h"

#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"

std::optional<TripTypes> TripTypes::fromRawValue(qint64 rawValue)
{
    if (rawValue < carpooling || rawValue > tourismTour)
        return std::nullopt;
    return TripTypes(static_cast<Case>(rawValue));
}

TripTypes TripTypes::ruleType(std::optional<qint64> typeId)
{
    // The inner fallback covers an absent id, the outer one an unlisted id: 9 becomes none, then
    // carpooling.
    return fromRawValue(typeId.value_or(carpooling)).value_or(TripTypes(carpooling));
}

QString TripTypes::title() const
{
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (!metadata || !metadata->tripTypes)
        return QString();
    for (const BaseNameModel& entry : *metadata->tripTypes) {
        // The first match ends the search even when it has no name at all.
        if (entry.id && *entry.id == rawValue())
            return entry.nameLT ? *entry.nameLT : entry.nameEN.value_or(QString());
    }
    return QString();
}

bool TripTypes::hidesDriverView() const
{
    const bool captain = AppUser::shared().userType() == UserType::captain;
    return value == tourismTour || captain;
}

bool TripTypes::hidesTourGuideView() const
{
    const bool captain = AppUser::shared().userType() == UserType::captain;
    // For a captain both cards are hidden; for others exactly one is, the driver's on a tourism
    // tour and the guide's otherwise.
    return value != tourismTour || captain;
}
