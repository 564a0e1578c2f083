#include "maps/core/Viewport.h"

const QList<MappedField<Viewport>>& Viewport::fields()
{
    static const QList<MappedField<Viewport>> table {
        { "northeast", &Viewport::northeast },
        { "southwest", &Viewport::southwest },
    };
    return table;
}
