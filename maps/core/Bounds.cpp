/*
 * Ties the two corner keys to their members in one shared table.
 */
#include "maps/core/Bounds.h"

const QList<MappedField<Bounds>>& Bounds::fields()
{
    static const QList<MappedField<Bounds>> table {
        { "northeast", &Bounds::northeast },
        { "southwest", &Bounds::southwest },
    };
    return table;
}
