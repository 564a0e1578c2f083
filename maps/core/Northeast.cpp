#include "maps/core/Northeast.h"

const QList<MappedField<Northeast>>& Northeast::fields()
{
    static const QList<MappedField<Northeast>> table {
        { "lat", &Northeast::lat },
        { "lng", &Northeast::lng },
    };
    return table;
}
