/*
 * Reads a coupon record from JSON and writes it back under the same keys, with two local readers
 * for the coupon's value and its flags.
 */
#include "trips/core/PromoCodeModel.h"

#include "net/JsonReader.h"
#include "net/MappedValue.h"

namespace {
std::optional<double> real(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// Only a JSON true or false counts; 1 or "true" leaves the flag absent.
std::optional<bool> flag(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}
} // namespace

PromoCodeModel PromoCodeModel::map(const QJsonValue& json)
{
    // Anything but an object becomes an empty one here, so the caller gets a record without values
    // instead of a failure.
    const QJsonObject o = json.toObject();
    PromoCodeModel m;
    m.id = MappedValue::integer(o, QStringLiteral("Id"));
    m.Coupon = MappedValue::string(o, QStringLiteral("Coupon"));
    m.CouponValue = real(o, QStringLiteral("CouponValue"));
    m.ExpirationDate = MappedValue::string(o, QStringLiteral("ExpirationDate"));
    m.Status = flag(o, QStringLiteral("Status"));
    m.isPercentage = flag(o, QStringLiteral("IsPercentage"));
    return m;
}

QJsonObject PromoCodeModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Coupon"), Coupon);
    w.put(QStringLiteral("CouponValue"), CouponValue);
    w.put(QStringLiteral("ExpirationDate"), ExpirationDate);
    w.put(QStringLiteral("Status"), Status);
    w.put(QStringLiteral("IsPercentage"), isPercentage);
    return w.result();
}
