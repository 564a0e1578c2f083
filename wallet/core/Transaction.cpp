/*
 * Converts a wallet movement between JSON and the struct, using the same ten keys in both
 * directions. Reading goes through one JsonReader, whose state after the last field decides
 * whether the caller gets a movement or nothing. The date stays as text both ways, so no time zone
 * or format conversion happens here.
 */
#include "wallet/core/Transaction.h"

#include "net/JsonReader.h"

std::optional<Transaction> Transaction::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    Transaction out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.amount = r.number(QStringLiteral("Amount"));
    out.transactionDate = r.string(QStringLiteral("TransactionDate"));
    out.reason = r.string(QStringLiteral("Reason"));
    out.description = r.string(QStringLiteral("Description"));
    out.referenceNumber = r.string(QStringLiteral("ReferenceNumber"));
    out.transactionTypeId = r.integer64(QStringLiteral("TransactionTypeId"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    // Asked once, after every field was read: a failed read drops the whole movement, so no
    // half-filled one gets out.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject Transaction::toJson() const
{
    // Key names must stay equal to those in fromJson, or a written movement would not read back.
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Amount"), amount);
    w.put(QStringLiteral("TransactionDate"), transactionDate);
    w.put(QStringLiteral("Reason"), reason);
    w.put(QStringLiteral("Description"), description);
    w.put(QStringLiteral("ReferenceNumber"), referenceNumber);
    w.put(QStringLiteral("TransactionTypeId"), transactionTypeId);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("ReservationId"), reservationId);
    return w.result();
}
