#pragma once

#include "app/core/PricingPlanModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// A ride category a car serves, with its pricing plan. The distance and duration keys are spelt as
// the server spells them. Every field is optional; a present value of the wrong type fails the
// record and whatever holds it.
struct CarCategoryModel {
    std::optional<PricingPlanModel> pricingPlan;
    std::optional<qint64> id;
    std::optional<qint64> priorityNumber;
    std::optional<QString> nameLT;
    std::optional<double> distanceInMeters;
    std::optional<double> durationInSeconds;
    std::optional<double> latitude;
    std::optional<QString> name;
    std::optional<double> longitude;
    std::optional<QString> image;
    std::optional<qint64> orderNumber;

    static std::optional<CarCategoryModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // The Arabic name in a right-to-left layout, else the English one; empty when absent.
    QString displayName() const;

    bool operator==(const CarCategoryModel& other) const;
    size_t hash() const;
};

inline size_t qHash(const CarCategoryModel& record, size_t seed = 0)
{
    return qHashMulti(seed, record.hash());
}
