#pragma once

#include "tourism/core/ReservationTourismRoutes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A tourism place of a guide's programme.
struct TourismRouteModel {
    std::optional<QString> image;
    std::optional<double> price;
    std::optional<QString> nameLT;
    std::optional<qint64> orderNumber;
    std::optional<QString> nameEN;
    std::optional<QString> descriptionEN;
    std::optional<qint64> id;
    std::optional<QString> descriptionLT;
    std::optional<qint64> touristAreaId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Client-only: hides the row's check box; never in JSON.
    bool isCheckBoxHidden = false;

    static std::optional<TourismRouteModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    // A booked place shown read-only in a trip's details: the place's own id, the
    // check box hidden; the link's id, reservation and date are not carried over.
    static TourismRouteModel fromReservation(const ReservationTourismRoutes& booked);

    bool operator==(const TourismRouteModel&) const = default;
};
