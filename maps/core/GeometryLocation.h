#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The "location" coordinate of a geocoding result's geometry (single-precision degrees).
class GeometryLocation : public ArchivedRecord<GeometryLocation> {
public:
    std::optional<float> lat;
    std::optional<float> lng;

    static const QList<MappedField<GeometryLocation>>& fields();
};
