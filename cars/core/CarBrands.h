#pragma once

#include "cars/core/CarModels.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One car brand with its models. Every field is optional; a present value of the wrong type fails
// the record and whatever holds it.
struct CarBrands {
    std::optional<QString> nameLT;
    std::optional<QList<CarModels>> carModels;
    std::optional<QString> name;
    std::optional<qint64> id;

    static std::optional<CarBrands> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;
};
