/*
 * Turns an instant trip offer from JSON into a struct of optional fields and back, and works out
 * when the offer lapses. The expiry stays as the received text through both conversions and is
 * parsed only when expirationDate() is called. The two conversions share their key names, so a key
 * changed in one must change in the other.
 */
#include "prebook/core/OfferTripCodableModel.h"

#include "net/JsonReader.h"
#include "platform/Clock.h"

#include <QLocale>
#include <QTimeZone>

std::optional<OfferTripCodableModel> OfferTripCodableModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    OfferTripCodableModel out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.passengerName = r.string(QStringLiteral("PassengerName"));
    out.passengerImagePath = r.string(QStringLiteral("PassengerImagePath"));
    out.passengerTotalRate = r.number(QStringLiteral("PassengerTotalRate"));
    out.passengerTotalTripsCount = r.integer64(QStringLiteral("PassengerTotalTripsCount"));
    out.fromCaption = r.string(QStringLiteral("FromCaption"));
    out.toCaption = r.string(QStringLiteral("ToCaption"));
    out.fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out.fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out.toLatitude = r.number(QStringLiteral("ToLatitude"));
    out.toLongitude = r.number(QStringLiteral("ToLongitude"));
    out.paymentType = r.boolean(QStringLiteral("PaymentType"));
    out.tripTotalCost = r.number(QStringLiteral("TripTotalCost"));
    out.requestExpirationDate = r.string(QStringLiteral("RequestExpirationDate"));
    // One check after all the reads covers the whole record, so a failed read yields no model
    // rather than a half-filled one.
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject OfferTripCodableModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("PassengerName"), passengerName);
    w.put(QStringLiteral("PassengerImagePath"), passengerImagePath);
    w.put(QStringLiteral("PassengerTotalRate"), passengerTotalRate);
    w.put(QStringLiteral("PassengerTotalTripsCount"), passengerTotalTripsCount);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("ToCaption"), toCaption);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("ToLatitude"), toLatitude);
    w.put(QStringLiteral("ToLongitude"), toLongitude);
    w.put(QStringLiteral("PaymentType"), paymentType);
    w.put(QStringLiteral("TripTotalCost"), tripTotalCost);
    w.put(QStringLiteral("RequestExpirationDate"), requestExpirationDate);
    return w.result();
}

// Nothing is cached: with unreadable text each call asks the clock again, so two calls can give
// different moments.
QDateTime OfferTripCodableModel::expirationDate() const
{
    QString text = requestExpirationDate.value_or(QString());
    // Cuts off fractional seconds, which the format below cannot read: "2030-01-02T10:20:30.123"
    // gives two pieces and the first, "2030-01-02T10:20:30", is kept. Text without a dot gives one
    // piece and stays whole.
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() >= 2)
        text = pieces.first();
    // The fixed locale keeps the parsing independent of the device's language and region settings.
    QDateTime parsed = QLocale(QLocale::English, QLocale::UnitedStates)
                           .toDateTime(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!parsed.isValid())
        return Clock::shared().currentDateTime();
    // Relabels the parsed time as UTC without shifting it: 10:20:30 stays 10:20:30. Converting
    // with toUTC() instead would move it by the device's own offset.
    parsed.setTimeZone(QTimeZone::utc());
    return parsed;
}
