#include "maps/core/Routes.h"

const QList<MappedField<Routes>>& Routes::fields()
{
    static const QList<MappedField<Routes>> table {
        { "summary", &Routes::summary },
        { "legs", &Routes::legs },
        { "overview_polyline", &Routes::overviewPolyline },
        { "bounds", &Routes::bounds },
        { "waypoint_order", &Routes::waypointOrder },
        { "warnings", &Routes::warnings },
        { "copyrights", &Routes::copyrights },
    };
    return table;
}
