#include "maps/core/Southwest.h"

const QList<MappedField<Southwest>>& Southwest::fields()
{
    static const QList<MappedField<Southwest>> table {
        { "lat", &Southwest::lat },
        { "lng", &Southwest::lng },
    };
    return table;
}
