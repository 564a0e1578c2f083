#pragma once

#include "cars/core/CarBrands.h"
#include "cars/core/CarColors.h"
#include "cars/core/CarTypes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The car metadata reply: the body types, brands and colours a car form offers. Its list keys are
// lower camel case. Every field is optional; a present value of the wrong type fails the record and
// whatever holds it.
struct CarMetaDataModel {
    std::optional<QList<CarTypes>> carTypes;
    std::optional<QList<CarBrands>> carBrands;
    std::optional<QList<CarColors>> carColors;

    static std::optional<CarMetaDataModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
