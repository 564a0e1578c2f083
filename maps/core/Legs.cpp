/*
 * Ties the keys of a route leg to its members. The nested ones, such as steps, distance and
 * duration, are records with field tables of their own.
 */
#include "maps/core/Legs.h"

const QList<MappedField<Legs>>& Legs::fields()
{
    static const QList<MappedField<Legs>> table {
        { "start_location", &Legs::startLocation },
        { "end_address", &Legs::endAddress },
        { "end_location", &Legs::endLocation },
        { "start_address", &Legs::startAddress },
        { "steps", &Legs::steps },
        { "distance", &Legs::distance },
        { "traffic_speed_entry", &Legs::trafficSpeedEntry },
        { "duration", &Legs::duration },
        { "via_waypoint", &Legs::viaWaypoint },
    };
    return table;
}
