/*
 * Converts a payment method between its JSON record and the struct, with the same six keys in both
 * directions. A key changed in one method must change in the other, or a written record no longer
 * reads back.
 */
#include "app/core/PaymentWay.h"

#include "net/JsonReader.h"

std::optional<PaymentWay> PaymentWay::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    PaymentWay out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.name = r.string(QStringLiteral("Name"));
    out.image = r.string(QStringLiteral("Image"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.paymentIdentifier = r.string(QStringLiteral("PaymentIdentifier"));
    out.enabled = r.boolean(QStringLiteral("IsEnabled"));
    // Asked once, after the last read: a single failed field discards the whole record.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject PaymentWay::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Name"), name);
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("PaymentIdentifier"), paymentIdentifier);
    w.put(QStringLiteral("IsEnabled"), enabled);
    return w.result();
}
