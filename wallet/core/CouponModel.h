#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A coupon the server accepted. The app reads only the code, the value and whether the
// value is a percentage; status, expiry and kind are the server's concern.
struct CouponModel {
    std::optional<bool> status;
    std::optional<bool> isPercentage;
    std::optional<QString> expirationDate;
    std::optional<double> couponValue;
    std::optional<qint64> chargeType;
    std::optional<QString> coupon;
    std::optional<qint64> id;

    static std::optional<CouponModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    bool operator==(const CouponModel&) const = default;
};
