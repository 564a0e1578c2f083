#include "maps/core/Polyline.h"

const QList<MappedField<Polyline>>& Polyline::fields()
{
    static const QList<MappedField<Polyline>> table {
        { "points", &Polyline::points },
    };
    return table;
}
