/*
 * Models the top level of a Directions reply, from which GoogleMapsUitils::firstRoute takes its
 * leg.
 */
#pragma once

#include "maps/core/GeocodedWaypoints.h"
#include "maps/core/MappedRecord.h"
#include "maps/core/Routes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The whole Directions reply.
class DistanceTime : public ArchivedRecord<DistanceTime> {
public:
    std::optional<QString> status;
    // An absent list and an empty one both mean no route there.
    std::optional<QList<Routes>> routes;
    std::optional<QList<GeocodedWaypoints>> geocodedWaypoints;

    static const QList<MappedField<DistanceTime>>& fields();
};
