#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A country; its id comes as a floating-point number.
struct Countries {
    std::optional<qint64> kMPrice;
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<float> id;

    static std::optional<Countries> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
