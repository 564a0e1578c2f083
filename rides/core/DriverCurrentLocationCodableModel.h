#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Where the server last heard the captain of a trip. Every field optional; a present
// field of the wrong type fails the record.
struct DriverCurrentLocationCodableModel {
    std::optional<double> currentLatitude;
    std::optional<QString> lastSendLocationDate;
    std::optional<double> currentLongitude;

    static std::optional<DriverCurrentLocationCodableModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const DriverCurrentLocationCodableModel&) const = default;
};
