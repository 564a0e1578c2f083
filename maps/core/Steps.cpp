#include "maps/core/Steps.h"

const QList<MappedField<Steps>>& Steps::fields()
{
    static const QList<MappedField<Steps>> table {
        { "start_location", &Steps::startLocation },
        { "end_location", &Steps::endLocation },
        { "polyline", &Steps::polyline },
        { "travel_mode", &Steps::travelMode },
        { "distance", &Steps::distance },
        { "html_instructions", &Steps::htmlInstructions },
        { "maneuver", &Steps::maneuver },
        { "duration", &Steps::duration },
    };
    return table;
}
