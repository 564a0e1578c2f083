#pragma once

#include "maps/core/MappedRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The properties of a Mapbox result.
class MapBoxProperties : public MappedRecord<MapBoxProperties> {
public:
    std::optional<QString> foursquare;
    std::optional<bool> landmark;
    std::optional<QString> address;
    std::optional<QString> category;

    static const QList<MappedField<MapBoxProperties>>& fields();
};
