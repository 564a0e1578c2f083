/*
 * Converts a reserved tourism place between its JSON object and the struct. Both directions use
 * the same twelve keys, so a key renamed in one must be renamed in the other. Reading yields
 * either a whole record or nothing.
 */
#include "tourism/core/ReservationTourismRoutes.h"

#include "net/JsonReader.h"

std::optional<ReservationTourismRoutes> ReservationTourismRoutes::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    ReservationTourismRoutes out;
    out.tourismRouteName = r.string(QStringLiteral("TourismRouteName"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    // Three separate ids are kept: the place, this record and the reservation it belongs to.
    out.tourismRouteId = r.integer64(QStringLiteral("TourismRouteId"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    // Read as a floating-point number, so a price such as 12.5 keeps its fraction; the coordinates
    // below are read the same way.
    out.price = r.number(QStringLiteral("Price"));
    out.tourismRouteNameLT = r.string(QStringLiteral("TourismRouteNameLT"));
    out.tourismRouteDescription = r.string(QStringLiteral("TourismRouteDescription"));
    out.tourismRouteDescriptionLT = r.string(QStringLiteral("TourismRouteDescriptionLT"));
    out.tourismRouteImage = r.string(QStringLiteral("TourismRouteImage"));
    out.latitude = r.number(QStringLiteral("Latitude"));
    out.longitude = r.number(QStringLiteral("Longitude"));
    // The outcome is checked after the last read, so a failure in whichever field drops the partly
    // filled record.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// The optionals are handed to the writer as they are, with no default put in place of an absent
// value.
QJsonObject ReservationTourismRoutes::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("TourismRouteName"), tourismRouteName);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("TourismRouteId"), tourismRouteId);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("Price"), price);
    w.put(QStringLiteral("TourismRouteNameLT"), tourismRouteNameLT);
    w.put(QStringLiteral("TourismRouteDescription"), tourismRouteDescription);
    w.put(QStringLiteral("TourismRouteDescriptionLT"), tourismRouteDescriptionLT);
    w.put(QStringLiteral("TourismRouteImage"), tourismRouteImage);
    w.put(QStringLiteral("Latitude"), latitude);
    w.put(QStringLiteral("Longitude"), longitude);
    return w.result();
}
