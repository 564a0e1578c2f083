/*
 * Ties the keys of one resolved waypoint to its members; "geocoder_status" and "place_id" become
 * camelCase names here.
 */
#include "maps/core/GeocodedWaypoints.h"

const QList<MappedField<GeocodedWaypoints>>& GeocodedWaypoints::fields()
{
    static const QList<MappedField<GeocodedWaypoints>> table {
        { "types", &GeocodedWaypoints::types },
        { "geocoder_status", &GeocodedWaypoints::geocoderStatus },
        { "place_id", &GeocodedWaypoints::placeId },
    };
    return table;
}
