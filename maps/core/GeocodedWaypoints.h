#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// How one given point of a Directions request was resolved.
class GeocodedWaypoints : public ArchivedRecord<GeocodedWaypoints> {
public:
    std::optional<QStringList> types;
    std::optional<QString> geocoderStatus;
    std::optional<QString> placeId;

    static const QList<MappedField<GeocodedWaypoints>>& fields();
};
