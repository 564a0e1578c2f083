#pragma once

#include "maps/core/Features.h"
#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The whole reply of the Mapbox reverse geocoding.
class MapBoxModel : public MappedRecord<MapBoxModel> {
public:
    std::optional<QString> type;
    std::optional<QList<double>> query;
    std::optional<QList<Features>> features;
    std::optional<QString> attribution;

    // The caption of the first feature: its "text_ar" (empty when absent), ", " and
    // the feature's context text; nothing without features.
    std::optional<QString> caption() const;

    static const QList<MappedField<MapBoxModel>>& fields();
};
