#include "tourism/core/TourismRouteModel.h"

#include "net/JsonReader.h"

std::optional<TourismRouteModel> TourismRouteModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismRouteModel out;
    out.image = r.string(QStringLiteral("Image"));
    out.price = r.number(QStringLiteral("Price"));
    out.nameLT = r.string(QStringLiteral("NameLT"));
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    out.nameEN = r.string(QStringLiteral("Name"));
    out.descriptionEN = r.string(QStringLiteral("Description"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.descriptionLT = r.string(QStringLiteral("DescriptionLT"));
    out.touristAreaId = r.integer64(QStringLiteral("TouristAreaId"));
    out.latitude = r.number(QStringLiteral("Latitude"));
    out.longitude = r.number(QStringLiteral("Longitude"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismRouteModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Image"), image);
    w.put(QStringLiteral("Price"), price);
    w.put(QStringLiteral("NameLT"), nameLT);
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    w.put(QStringLiteral("Name"), nameEN);
    w.put(QStringLiteral("Description"), descriptionEN);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("DescriptionLT"), descriptionLT);
    w.put(QStringLiteral("TouristAreaId"), touristAreaId);
    w.put(QStringLiteral("Latitude"), latitude);
    w.put(QStringLiteral("Longitude"), longitude);
    return w.result();
}

TourismRouteModel TourismRouteModel::fromReservation(const ReservationTourismRoutes& booked)
{
    TourismRouteModel out;
    out.image = booked.tourismRouteImage;
    out.price = booked.price;
    out.nameLT = booked.tourismRouteNameLT;
    out.nameEN = booked.tourismRouteName;
    out.descriptionEN = booked.tourismRouteDescription;
    out.id = booked.tourismRouteId;
    out.descriptionLT = booked.tourismRouteDescriptionLT;
    out.latitude = booked.latitude;
    out.longitude = booked.longitude;
    out.isCheckBoxHidden = true;
    return out;
}
