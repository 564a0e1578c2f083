#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A coupon record of the older mapping layer: a value of another type than its
// field's leaves the field absent.
struct PromoCodeModel {
    std::optional<qint64> id;
    std::optional<QString> Coupon;
    std::optional<double> CouponValue;
    std::optional<QString> ExpirationDate;
    std::optional<bool> Status;
    std::optional<bool> isPercentage;

    static PromoCodeModel map(const QJsonValue& json);
    QJsonObject toJson() const;

    bool operator==(const PromoCodeModel&) const = default;
};
