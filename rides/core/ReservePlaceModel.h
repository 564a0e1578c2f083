#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A captain's place in an airport pickup queue, as the server keeps it. Every field is
// optional; a present key of the wrong type fails the record.
struct ReservePlaceModel {
    std::optional<qint64> id;
    std::optional<qint64> driverId;
    std::optional<qint64> airportId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> creationDate;
    std::optional<QString> modifiedDate;
    std::optional<bool> status;
    // 1-based; 1 means it is this captain's turn.
    std::optional<qint64> placeNumber;
    std::optional<QString> pushToken;

    static std::optional<ReservePlaceModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    bool operator==(const ReservePlaceModel&) const = default;
};
