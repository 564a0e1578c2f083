/*
 * Pairs three geocoding reply keys with their members in one table, built on first use.
 */
#include "maps/core/BaseClass.h"

const QList<MappedField<BaseClass>>& BaseClass::fields()
{
    static const QList<MappedField<BaseClass>> table {
        { "results", &BaseClass::results },
        { "status", &BaseClass::status },
        { "plus_code", &BaseClass::plusCode },
    };
    return table;
}
