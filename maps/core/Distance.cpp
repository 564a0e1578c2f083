/*
 * Maps a length's two keys and turns its metres into whole kilometres.
 */
#include "maps/core/Distance.h"

#include <cmath>

const QList<MappedField<Distance>>& Distance::fields()
{
    static const QList<MappedField<Distance>> table {
        { "text", &Distance::text },
        { "value", &Distance::value },
    };
    return table;
}

qint64 Distance::kilometres() const
{
    // std::llround has no defined result for infinity or not-a-number.
    if (!value || !std::isfinite(*value))
        return 0;
    // Halves round away from zero: 1499 gives 1, 1500 gives 2.
    return qint64(std::llround(*value / 1000.0));
}
