/*
 * Maps a complaint to and from JSON with the same five keys in both directions, so a changed key
 * must be changed in both methods.
 */
#include "trips/core/ComplaintModel.h"

#include "net/JsonReader.h"

std::optional<ComplaintModel> ComplaintModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ComplaintModel out;
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.compliant = r.string(QStringLiteral("Compliant"));
    out.status = r.boolean(QStringLiteral("Status"));
    // Asked once, after the last field: if the reader is not ok, the whole complaint is dropped.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject ComplaintModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Compliant"), compliant);
    w.put(QStringLiteral("Status"), status);
    return w.result();
}
