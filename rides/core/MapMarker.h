#pragma once

#include "platform/Location.h"

#include <QString>

// A point of the live ride map: where, its title and the asset name of its icon. The
// captain's position travels as a marker titled "Driver".
struct MapMarker {
    Location location;
    QString title;
    QString icon;

    bool operator==(const MapMarker&) const = default;
};
