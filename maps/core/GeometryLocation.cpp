/*
 * Ties the "lat" and "lng" keys to a geocoding result's single-precision coordinate.
 */
#include "maps/core/GeometryLocation.h"

const QList<MappedField<GeometryLocation>>& GeometryLocation::fields()
{
    static const QList<MappedField<GeometryLocation>> table {
        { "lat", &GeometryLocation::lat },
        { "lng", &GeometryLocation::lng },
    };
    return table;
}
