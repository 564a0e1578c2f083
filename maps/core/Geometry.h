/*
 * Groups the point of a geocoding result with two areas around it and the kind of location; each
 * part is optional, whatever the others hold.
 */
#pragma once

#include "maps/core/Bounds.h"
#include "maps/core/GeometryLocation.h"
#include "maps/core/MappedRecord.h"
#include "maps/core/Viewport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a geocoding result lies.
class Geometry : public ArchivedRecord<Geometry> {
public:
    std::optional<Viewport> viewport;
    std::optional<Bounds> bounds;
    std::optional<GeometryLocation> location;
    std::optional<QString> locationType;

    static const QList<MappedField<Geometry>>& fields();
};
