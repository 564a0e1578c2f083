#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The colour inside a driver's car; it only decodes and encodes.
struct CarColorModelCodable {
    std::optional<QString> nameLT;
    std::optional<qint64> id;
    std::optional<QString> nameEN;

    static std::optional<CarColorModelCodable> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
