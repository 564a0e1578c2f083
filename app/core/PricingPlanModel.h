#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The pricing plan of a car category.
struct PricingPlanModel {
    std::optional<qint64> id;
    std::optional<qint64> pricingPlan;
    std::optional<qint64> carCategoryId;
    std::optional<double> kMPrice;
    std::optional<double> minimumPay;
    std::optional<double> percentage;
    std::optional<double> vATPercentage;
    std::optional<double> transportAuthorityFee;
    std::optional<double> cancelationCost;
    std::optional<QString> note;

    static std::optional<PricingPlanModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};
