/*
 * Describes one leg of a route, the unit that GoogleMapsUitils hands to its callers. Each member
 * is optional, so a leg can arrive without its length or travel time.
 */
#pragma once

#include "maps/core/Distance.h"
#include "maps/core/Duration.h"
#include "maps/core/EndLocation.h"
#include "maps/core/MappedRecord.h"
#include "maps/core/StartLocation.h"
#include "maps/core/Steps.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One leg of a route: its ends, steps, length (metres) and travel time (seconds).
class Legs : public ArchivedRecord<Legs> {
public:
    std::optional<StartLocation> startLocation;
    std::optional<QString> endAddress;
    std::optional<EndLocation> endLocation;
    std::optional<QString> startAddress;
    std::optional<QList<Steps>> steps;
    std::optional<Distance> distance;
    // Kept as plain variants, with no record class for the entries; the same holds for
    // viaWaypoint.
    std::optional<QVariantList> trafficSpeedEntry;
    std::optional<Duration> duration;
    std::optional<QVariantList> viaWaypoint;

    static const QList<MappedField<Legs>>& fields();
};
