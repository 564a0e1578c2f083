#pragma once

#include "app/core/PricingPlanModel.h"
#include "cars/core/CarCategory.h"
#include "cars/core/CarCategoryModel.h"
#include "cars/core/CarColors.h"
#include "cars/core/CarModels.h"
#include "cars/core/CarTypes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A captain's car as the server sends it and the stored user record keeps it. Every field is
// optional; a present value of the wrong type fails the record and whatever holds it.
struct CarsModel {
    std::optional<CarModels> carModel;
    std::optional<QString> carPaperPhoto;
    std::optional<QString> carPhoto;
    std::optional<qint64> userId;
    std::optional<QString> insurancePhoto;
    std::optional<qint64> carColorId;
    std::optional<QString> plateNumber;
    std::optional<CarColors> carColor;
    std::optional<QString> licencePhoto;
    std::optional<qint64> id;
    std::optional<QString> productionYear;
    std::optional<CarTypes> carType;
    std::optional<qint64> seatCount;
    std::optional<qint64> carModelId;
    std::optional<qint64> carTypeId;
    std::optional<bool> verified;
    std::optional<bool> isDefault;
    std::optional<CarCategoryModel> carCategory;
    std::optional<PricingPlanModel> pricingPlan;

    static std::optional<CarsModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The list picker's id and row text: the car's id and its model's name by layout.
    std::optional<qint64> pickerId() const { return id; }
    QString pickerName() const;
    // "model colour - plate", names by layout; a missing part is the empty text.
    QString displayTitle() const;
    // The title's pattern and its texts (model, colour, plate), for drawing them apart.
    static QString displayTitlePattern();
    QStringList displayTitleParts() const;

    bool operator==(const CarsModel& other) const;
    size_t hash() const;
};

inline size_t qHash(const CarsModel& record, size_t seed = 0)
{
    return qHashMulti(seed, record.hash());
}
