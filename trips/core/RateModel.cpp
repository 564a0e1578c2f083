/*
 * Maps one rating from JSON and turns it into a variant map under the same keys, without an error
 * path: what cannot be used is simply absent.
 */
#include "trips/core/RateModel.h"

#include "net/MappedValue.h"

RateModel RateModel::map(const QJsonValue& json)
{
    const QJsonObject o = json.toObject();
    RateModel r;
    r.reservationId = MappedValue::integer(o, QStringLiteral("ReservationId"));
    r.name = MappedValue::string(o, QStringLiteral("Name"));
    const QJsonValue forDriver = o.value(QStringLiteral("IsRateForDriver"));
    // Without this test a missing or mistyped flag would read as false and look like a real
    // answer.
    if (forDriver.isBool())
        r.isRateForDriver = forDriver.toBool();
    r.profilePhoto = MappedValue::string(o, QStringLiteral("ProfilePhoto"));
    r.comment = MappedValue::string(o, QStringLiteral("Comment"));
    r.rateFactorId = MappedValue::integer(o, QStringLiteral("RateFactorId"));
    r.value = MappedValue::integer(o, QStringLiteral("Value"));
    r.id = MappedValue::integer(o, QStringLiteral("Id"));
    return r;
}

QVariantMap RateModel::toDictionary() const
{
    QVariantMap d;
    // An invalid QVariant stands for an absent field and is skipped. Presence decides, not
    // content: a value of 0, a false flag or an empty name is still stored.
    const auto add = [&d](const char* key, const QVariant& v) {
        if (v.isValid())
            d.insert(QString::fromLatin1(key), v);
    };
    add("ReservationId", reservationId ? QVariant(*reservationId) : QVariant());
    add("Name", name ? QVariant(*name) : QVariant());
    add("IsRateForDriver", isRateForDriver ? QVariant(*isRateForDriver) : QVariant());
    add("ProfilePhoto", profilePhoto ? QVariant(*profilePhoto) : QVariant());
    add("Comment", comment ? QVariant(*comment) : QVariant());
    add("RateFactorId", rateFactorId ? QVariant(*rateFactorId) : QVariant());
    add("Value", value ? QVariant(*value) : QVariant());
    add("Id", id ? QVariant(*id) : QVariant());
    return d;
}
