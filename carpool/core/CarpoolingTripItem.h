#pragma once

#include "trips/core/TripTypesApis.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// One carpool trip as the search and the captain's lists give it. The start and end
// times are never read from or written to JSON.
struct CarpoolingTripItem {
    std::optional<qint64> tripTypeId;
    std::optional<qint64> carColorId;
    std::optional<double> expectedCost;
    std::optional<QString> distinationCity;
    std::optional<qint64> carBrandId;
    std::optional<qint64> viewsCount;
    std::optional<QString> startDate;
    std::optional<QString> driverName;
    std::optional<double> toLatitude;
    std::optional<qint64> totalCount;
    std::optional<qint64> id;
    std::optional<qint64> seatCount;
    std::optional<QString> driverProfilePhoto;
    std::optional<double> fromLatitude;
    std::optional<qint64> availableSeat;
    std::optional<qint64> carModelId;
    std::optional<QString> endTime;
    std::optional<QString> startTime;
    std::optional<qint64> driverId;
    std::optional<QString> sourceCity;
    std::optional<qint64> totalRate;
    std::optional<QString> toCaption;
    std::optional<QString> fromCaption;
    std::optional<double> toLongitude;
    std::optional<double> fromLongitude;
    std::optional<qint64> carId;
    std::optional<QString> endDate;
    std::optional<double> realCost;
    std::optional<qint64> tripCount;
    std::optional<qint64> tripStatusId;
    std::optional<QString> carImage;
    std::optional<QString> carPlateNumber;
    std::optional<QString> carColorNameEN;
    std::optional<QString> carColorNameLT;
    std::optional<QString> carModelNameLT;
    std::optional<QString> carBrandNameLT;
    std::optional<QString> carBrandNameEN;
    std::optional<QString> carModelNameEN;
    std::optional<QString> tripStatusNameEN;
    std::optional<QString> tripStatusNameLT;

    static std::optional<CarpoolingTripItem> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // "available_seats_%d" with the free seats (0 when absent).
    QString availableSeatsText() const;
    // "brand colour,plate" in the layout's language, absent parts empty.
    QString carDescription() const;
    // The description's pattern and its texts (brand, colour, plate), for drawing them
    // apart.
    static QString carDescriptionPattern();
    QStringList carDescriptionParts() const;
    // The seats text of the list the row is shown in.
    QString seatsText(const TripTypesApis& kind) const;

    bool operator==(const CarpoolingTripItem&) const = default;
};
