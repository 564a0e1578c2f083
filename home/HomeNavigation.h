#pragma once

#include "trips/core/TripDetailsCodableModel.h"

#include <QGeoCoordinate>
#include <QVariantMap>
#include <optional>

class ViewController;

// The other features' screens the passenger home opens, from the screen makers (a
// placeholder while a maker is empty).
namespace HomeNavigation {
ViewController* makeRideRequest(const std::optional<TripDetailsCodableModel>& trip,
    const std::optional<QGeoCoordinate>& position);
ViewController* makeCarpoolingTrips(const QVariantMap& parameters);
} // namespace HomeNavigation
