/*
 * Converts the coded part of a tour booking request to and from JSON, using the same seven keys
 * both ways.
 */
#include "tourism/core/TourTripRequest.h"

#include "net/JsonReader.h"

std::shared_ptr<TourTripRequest> TourTripRequest::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    // Created as a shared object because the request is passed between steps; the fields not read
    // here, such as tours, keep their empty defaults.
    auto out = std::make_shared<TourTripRequest>();
    out->tourismExpertId = r.integer64(QStringLiteral("TourismExpertId"));
    out->startDateTime = r.string(QStringLiteral("StartDateTime"));
    out->fromCaption = r.string(QStringLiteral("FromCaption"));
    out->fromLatitude = r.number(QStringLiteral("FromLatitude"));
    out->fromLongitude = r.number(QStringLiteral("FromLongitude"));
    out->seatCount = r.integer64(QStringLiteral("SeatCount"));
    out->isCash = r.boolean(QStringLiteral("IsCash"));
    // Failure is a null pointer, so callers must test the result before using it.
    if (!r.ok())
        return nullptr;
    return out;
}

// The chosen places and the three date helpers are not written, so they do not survive a round
// trip.
QJsonObject TourTripRequest::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TourismExpertId"), tourismExpertId);
    w.put(QStringLiteral("StartDateTime"), startDateTime);
    w.put(QStringLiteral("FromCaption"), fromCaption);
    w.put(QStringLiteral("FromLatitude"), fromLatitude);
    w.put(QStringLiteral("FromLongitude"), fromLongitude);
    w.put(QStringLiteral("SeatCount"), seatCount);
    w.put(QStringLiteral("IsCash"), isCash);
    return w.result();
}
