/*
 * Ties a result's point, its two boxes and its location type to their reply keys.
 */
#include "maps/core/Geometry.h"

const QList<MappedField<Geometry>>& Geometry::fields()
{
    static const QList<MappedField<Geometry>> table {
        { "viewport", &Geometry::viewport },
        { "bounds", &Geometry::bounds },
        { "location", &Geometry::location },
        { "location_type", &Geometry::locationType },
    };
    return table;
}
