#include "maps/core/StartLocation.h"

const QList<MappedField<StartLocation>>& StartLocation::fields()
{
    static const QList<MappedField<StartLocation>> table {
        { "lat", &StartLocation::lat },
        { "lng", &StartLocation::lng },
    };
    return table;
}
