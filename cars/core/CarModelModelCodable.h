#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The brand model inside a driver's car; it only decodes and encodes.
struct CarModelModelCodable {
    std::optional<qint64> carBrandId;
    std::optional<QString> nameLT;
    std::optional<qint64> id;
    std::optional<QString> nameEN;

    static std::optional<CarModelModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
