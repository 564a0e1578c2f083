/*
 * Ties the top-level keys of a Directions reply to their members, routes and waypoints being lists
 * of records.
 */
#include "maps/core/DistanceTime.h"

const QList<MappedField<DistanceTime>>& DistanceTime::fields()
{
    static const QList<MappedField<DistanceTime>> table {
        { "status", &DistanceTime::status },
        { "routes", &DistanceTime::routes },
        { "geocoded_waypoints", &DistanceTime::geocodedWaypoints },
    };
    return table;
}
