#pragma once

#include <QDateTime>
#include <QGeoCoordinate>
#include <QList>

// One fix of the device position: where, when and how exactly (metres; negative when
// unknown).
struct Location {
    QGeoCoordinate coordinate;
    QDateTime timestamp;
    double horizontalAccuracy = -1;

    Location() = default;
    explicit Location(const QGeoCoordinate& coordinate, const QDateTime& timestamp = {},
        double horizontalAccuracy = -1);
    Location(double latitude, double longitude);

    // Great-circle distance in metres.
    double distance(const Location& other) const;
    bool operator==(const Location& other) const;
};

Q_DECLARE_METATYPE(Location)
