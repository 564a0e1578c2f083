#pragma once

#include "trips/core/TripDetailsCodableModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// A trip reply read as the trip record plus whether it names a captain ("Driver"
// present and not null): the home tells a pending instant offer from a taken one.
struct TripWithDriverFlag {
    TripDetailsCodableModel trip;
    bool hasDriver = false;

    static std::optional<TripWithDriverFlag> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
