#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The body type inside a driver's car; it only decodes and encodes.
struct CarTypeModelCodable {
    std::optional<qint64> id;
    std::optional<QString> nameLT;
    std::optional<QString> nameEN;

    static std::optional<CarTypeModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
