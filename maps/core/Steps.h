#pragma once

#include "maps/core/Distance.h"
#include "maps/core/Duration.h"
#include "maps/core/EndLocation.h"
#include "maps/core/MappedRecord.h"
#include "maps/core/Polyline.h"
#include "maps/core/StartLocation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One turn-by-turn step of a leg.
class Steps : public ArchivedRecord<Steps> {
public:
    std::optional<StartLocation> startLocation;
    std::optional<EndLocation> endLocation;
    std::optional<Polyline> polyline;
    std::optional<QString> travelMode;
    std::optional<Distance> distance;
    std::optional<QString> htmlInstructions;
    std::optional<QString> maneuver;
    std::optional<Duration> duration;

    static const QList<MappedField<Steps>>& fields();
};
