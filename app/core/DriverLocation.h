#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <optional>

// The captain's position during a trip, as the realtime hub carries it both ways.
// Every field is required when reading and always written.
struct DriverLocation {
    double latitude = 0; // degrees
    double longitude = 0; // degrees
    qint64 tripId = 0;

    static std::optional<DriverLocation> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const DriverLocation&) const = default;
};
Q_DECLARE_METATYPE(DriverLocation)
