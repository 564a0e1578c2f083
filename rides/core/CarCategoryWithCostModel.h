#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// One car category with its fare for a route, as the fares request returns it. Amounts
// in Saudi riyals as the server computed them; every field is optional.
struct CarCategoryWithCostModel {
    std::optional<qint64> id;
    std::optional<double> expectedCostWithoutDiscount;
    std::optional<QString> image;
    std::optional<bool> hasDiscount;
    std::optional<double> expectedCost;
    std::optional<double> realCostWithoutCommission;
    std::optional<double> realCost;
    std::optional<double> realCostWithoutDiscount;
    std::optional<double> additionalFees;
    std::optional<QString> couponCode;
    std::optional<qint64> airportId;
    std::optional<QString> nameEN;
    std::optional<QString> nameLT;

    static std::optional<CarCategoryWithCostModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // Event properties of the category numbered index: the number follows each stem
    // directly ("CarCategoryName2"); a key only for a present value.
    QVariantMap analyticsProperties(int index) const;

    bool operator==(const CarCategoryWithCostModel&) const = default;
};
