#include "maps/core/MapBoxGeometryModel.h"

const QList<MappedField<MapBoxGeometryModel>>& MapBoxGeometryModel::fields()
{
    static const QList<MappedField<MapBoxGeometryModel>> table {
        { "coordinates", &MapBoxGeometryModel::coordinates },
        { "type", &MapBoxGeometryModel::type },
    };
    return table;
}
