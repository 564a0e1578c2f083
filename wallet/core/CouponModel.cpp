/*
 * Converts a coupon between JSON and the struct, with the same seven keys in both directions; a
 * new field must be added to both methods.
 */
#include "wallet/core/CouponModel.h"

#include "net/JsonReader.h"

std::optional<CouponModel> CouponModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    CouponModel out;
    out.status = r.boolean(QStringLiteral("Status"));
    out.isPercentage = r.boolean(QStringLiteral("IsPercentage"));
    out.expirationDate = r.string(QStringLiteral("ExpirationDate"));
    out.couponValue = r.number(QStringLiteral("CouponValue"));
    out.chargeType = r.integer64(QStringLiteral("ChargeType"));
    out.coupon = r.string(QStringLiteral("Coupon"));
    out.id = r.integer64(QStringLiteral("Id"));
    // One check after all the reads covers every field: if the reader has failed, the caller gets
    // no coupon rather than a half-filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject CouponModel::toJson() const
{
    // Passes the optionals on as they are, without putting defaults in place of absent values.
    JsonWriter w;
    w.put(QStringLiteral("Status"), status);
    w.put(QStringLiteral("IsPercentage"), isPercentage);
    w.put(QStringLiteral("ExpirationDate"), expirationDate);
    w.put(QStringLiteral("CouponValue"), couponValue);
    w.put(QStringLiteral("ChargeType"), chargeType);
    w.put(QStringLiteral("Coupon"), coupon);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
