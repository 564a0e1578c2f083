#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The server's record of one uploaded car photo. Every field is optional; a present value of the
// wrong type fails the record and whatever holds it.
struct CarImageModel {
    std::optional<qint64> id;
    std::optional<qint64> carId;
    std::optional<QString> path;
    std::optional<qint64> photoType;

    static std::optional<CarImageModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
