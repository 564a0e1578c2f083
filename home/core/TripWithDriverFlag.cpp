/*
 * Reads one JSON value twice, first for the kind of its Driver entry and then for the trip record;
 * failure of either gives no result.
 */
#include "home/core/TripWithDriverFlag.h"

std::optional<TripWithDriverFlag> TripWithDriverFlag::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue driver = value.toObject().value(QStringLiteral("Driver"));
    // Missing or null means no driver and an object means one; another kind, such as a string,
    // rejects the reply.
    if (!driver.isUndefined() && !driver.isNull() && !driver.isObject())
        return std::nullopt;
    std::optional<TripDetailsCodableModel> trip = TripDetailsCodableModel::fromJson(value);
    if (!trip)
        return std::nullopt;
    return TripWithDriverFlag { *trip, driver.isObject() };
}

QJsonObject TripWithDriverFlag::toJson() const
{
    return trip.toJson();
}
