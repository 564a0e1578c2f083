#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The geometry of a Mapbox result.
class MapBoxGeometryModel : public MappedRecord<MapBoxGeometryModel> {
public:
    std::optional<QList<double>> coordinates;
    std::optional<QString> type;

    static const QList<MappedField<MapBoxGeometryModel>>& fields();
};
