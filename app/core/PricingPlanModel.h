#pragma once

#include "net/JsonNode.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The pricing plan of a car category.
struct PricingPlanModel {
    std::optional<qint64> id;
    std::optional<double> kMPrice;
    std::optional<double> minimumPay;
    std::optional<double> percentage;
    std::optional<double> vATPercentage;
    // The plan's own number; inside a category or a car the same key holds a plan.
    std::optional<qint64> pricingPlan;
    std::optional<qint64> carCategoryId;
    std::optional<double> transportAuthorityFee;
    std::optional<QString> note;
    std::optional<double> cancelationCost;

    static std::optional<PricingPlanModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;

    // Every field equal, the note compared as canonically equivalent text; the hash
    // agrees (a presence mark before each field).
    bool operator==(const PricingPlanModel& other) const;
    size_t hash() const;
};

inline size_t qHash(const PricingPlanModel& plan, size_t seed = 0)
{
    return qHashMulti(seed, plan.hash());
}
