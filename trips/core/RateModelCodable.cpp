/*
 * Reads one rating strictly, all or nothing, and writes it back under the same keys.
 */
#include "trips/core/RateModelCodable.h"

#include "net/JsonReader.h"

std::optional<RateModelCodable> RateModelCodable::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    RateModelCodable out;
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    out.name = r.string(QStringLiteral("Name"));
    out.isRateForDriver = r.boolean(QStringLiteral("IsRateForDriver"));
    out.profilePhoto = r.string(QStringLiteral("ProfilePhoto"));
    out.comment = r.string(QStringLiteral("Comment"));
    out.rateFactorId = r.integer64(QStringLiteral("RateFactorId"));
    // Read as a floating number, so a rating of 4.5 keeps its half.
    out.value = r.number(QStringLiteral("Value"));
    out.id = r.integer64(QStringLiteral("Id"));
    // One check after the reads covers them all: a failure the reader noted on any field drops the
    // whole rating.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject RateModelCodable::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("Name"), name);
    // The conditional needs one common type, so the flag and the null are both wrapped as
    // QJsonValue.
    w.put(QStringLiteral("IsRateForDriver"),
        isRateForDriver ? QJsonValue(*isRateForDriver) : QJsonValue(QJsonValue::Null));
    w.put(QStringLiteral("ProfilePhoto"), profilePhoto);
    w.put(QStringLiteral("Comment"), comment);
    w.put(QStringLiteral("RateFactorId"), rateFactorId);
    w.put(QStringLiteral("Value"), value);
    w.put(QStringLiteral("Id"), id);
    return w.result();
}
