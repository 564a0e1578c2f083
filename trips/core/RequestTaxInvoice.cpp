/*
 * Reads a tax-invoice request, refusing one that lacks a required key, and writes it back under
 * the same names.
 */
#include "trips/core/RequestTaxInvoice.h"

#include "net/JsonReader.h"

std::optional<RequestTaxInvoice> RequestTaxInvoice::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    for (const QString& key : { QStringLiteral("Id"), QStringLiteral("TripId"),
             QStringLiteral("UserId"), QStringLiteral("CreationDate") }) {
        if (!r.has(key))
            r.fail(key);
    }
    // contains() is also true for a key whose value is null, so "Status": null passes and leaves
    // status absent, while a record without the key is refused.
    if (!r.object().contains(QStringLiteral("Status")))
        r.fail(QStringLiteral("Status"));
    RequestTaxInvoice out;
    // The fallbacks only let the plain fields be filled while reading goes on; a record with a
    // failed key does not get past the ok() check below.
    out.id = r.integer64(QStringLiteral("Id")).value_or(0);
    out.tripId = r.integer64(QStringLiteral("TripId")).value_or(0);
    out.userId = r.integer64(QStringLiteral("UserId")).value_or(0);
    out.invoiceURL = r.string(QStringLiteral("InvoiceURL"));
    out.creationDate = r.string(QStringLiteral("CreationDate")).value_or(QString());
    out.status = r.integer64(QStringLiteral("Status"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject RequestTaxInvoice::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("InvoiceURL"), invoiceURL);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Status"), status);
    return w.result();
}
