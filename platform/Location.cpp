/*
 * Builds position fixes, compares them and measures between them, leaving the geometry to
 * QGeoCoordinate.
 */
#include "platform/Location.h"

Location::Location(
    const QGeoCoordinate& coordinate, const QDateTime& timestamp, double horizontalAccuracy)
    : coordinate(coordinate)
    , timestamp(timestamp)
    , horizontalAccuracy(horizontalAccuracy)
{
}

Location::Location(double latitude, double longitude)
    : coordinate(latitude, longitude)
{
}

double Location::distance(const Location& other) const
{
    // distanceTo gives 0 when either coordinate is invalid, so 0 need not mean the same place.
    return coordinate.distanceTo(other.coordinate);
}

bool Location::operator==(const Location& other) const
{
    return coordinate == other.coordinate && timestamp == other.timestamp
        && horizontalAccuracy == other.horizontalAccuracy;
}
