#include "maps/core/MapBoxProperties.h"

const QList<MappedField<MapBoxProperties>>& MapBoxProperties::fields()
{
    static const QList<MappedField<MapBoxProperties>> table {
        { "foursquare", &MapBoxProperties::foursquare },
        { "landmark", &MapBoxProperties::landmark },
        { "address", &MapBoxProperties::address },
        { "category", &MapBoxProperties::category },
    };
    return table;
}
