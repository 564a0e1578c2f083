/*
 * Ties the end point's "lat" and "lng" keys to its two members.
 */
#include "maps/core/EndLocation.h"

const QList<MappedField<EndLocation>>& EndLocation::fields()
{
    static const QList<MappedField<EndLocation>> table {
        { "lat", &EndLocation::lat },
        { "lng", &EndLocation::lng },
    };
    return table;
}
