#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// The full trip record. Only its id is kept until the trip records are built.
struct TripDetailsCodableModel {
    std::optional<qint64> id;

    static std::optional<TripDetailsCodableModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
