#include "maps/core/OverviewPolyline.h"

const QList<MappedField<OverviewPolyline>>& OverviewPolyline::fields()
{
    static const QList<MappedField<OverviewPolyline>> table {
        { "points", &OverviewPolyline::points },
    };
    return table;
}
