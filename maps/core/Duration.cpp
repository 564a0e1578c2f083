/*
 * Ties a travel time's wording and number to their two keys.
 */
#include "maps/core/Duration.h"

const QList<MappedField<Duration>>& Duration::fields()
{
    static const QList<MappedField<Duration>> table {
        { "text", &Duration::text },
        { "value", &Duration::value },
    };
    return table;
}
