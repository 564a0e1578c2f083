#pragma once

#include "carpool/core/ReservationForDrivers.h"
#include "platform/PriceModel.h"
#include "prebook/core/PrebookingOffer.h"
#include "rides/core/DriverInstructions.h"
#include "rides/core/TripCostCalculatorResponse.h"
#include "tourism/core/TripTourismExpertModel.h"
#include "trips/core/PersonModel.h"
#include "trips/core/RequestTaxInvoice.h"
#include "trips/core/TripCar.h"
#include "trips/core/TripDriverModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The full trip record of both sides' trip details, the live ride, prebooking,
// tourism and the captain screens. Every field is optional; a present value of the
// wrong type anywhere in it (nested records and list elements included) fails the
// whole record.
struct TripDetailsCodableModel {
    std::optional<QString> fromToRoute;
    std::optional<QString> driverToPassengerRoute;
    std::optional<RequestTaxInvoice> requestTaxInvoice;
    std::optional<QString> tripStatusColor;
    std::optional<qint64> availableSeat;
    std::optional<bool> isThreePassengersInBack;
    std::optional<QString> tripDescription;
    std::optional<qint64> carCategoryId;
    std::optional<QString> distinationCity;
    std::optional<TripCostCalculatorResponse> tripCostCalculatorResponse;
    std::optional<PrebookingOffer> prebookingOffer;
    std::optional<QString> fromCaption;
    std::optional<QString> sourceCity;
    std::optional<qint64> tripTypeId;
    std::optional<QString> tripTypeName;
    std::optional<QString> toCaption;
    std::optional<DriverInstructions> driverInstructions;
    std::optional<double> toLongitude;
    std::optional<QString> tripStatusNameLT;
    std::optional<double> toLatitude;
    std::optional<QString> startDateTime;
    std::optional<QList<ReservationForDrivers>> reservationForDrivers;
    std::optional<qint64> tripId;
    std::optional<qint64> tripStatusId;
    std::optional<double> fromLongitude;
    std::optional<TripCar> tripCar;
    // true: cash, false: wallet.
    std::optional<bool> paymentType;
    std::optional<QString> creationDate;
    std::optional<double> fromLatitude;
    std::optional<QString> endDateTime;
    std::optional<QList<PrebookingOffer>> prebookingOffers;
    std::optional<QString> tripStatusNameEN;
    std::optional<TripTourismExpertModel> tourismExpert;
    std::optional<QString> tripTypeNameLT;
    std::optional<TripDriverModel> driver;
    std::optional<bool> isRatedByPassenger;
    std::optional<ReservationForDrivers> passengerReservation;
    std::optional<bool> isPassengerAddCompliant;
    std::optional<QString> arrivedDate;
    std::optional<bool> isDriverArrived;
    std::optional<double> arrivedLatitude;
    std::optional<double> arrivedLongitude;

    static std::optional<TripDetailsCodableModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The properties of the trip events (Ride_Booked, Ride_Cancelled, ...): trip, car,
    // captain and passenger parts merged in that order. An absent value is an
    // invalid QVariant, which AnalyticsManager::eventProperties drops.
    QVariantMap analyticsProperties(bool isCaptainView) const;
    // Every reservation's passenger under its 1-based index ("PassengerName2").
    QVariantMap passengersAnalyticsProperties() const;
    // The captain when the own reservation has an id, else the first reservation's
    // passenger when it has one, else none.
    std::optional<PersonModel> personToRate() const;
    // The bill of a finished instant ride; empty without a cost block or reservation.
    QList<PriceModel> billRows(bool isCaptainView) const;

    // The action rules of trip details: true hides the element. An absent status
    // id counts as pending, an absent type id as carpooling and an absent
    // reservation status as pending; the user type comes from AppUser.
    static bool isOpenPrebookingRequest(
        std::optional<qint64> typeId, std::optional<qint64> statusId);
    static bool isCancelButtonHidden(std::optional<qint64> typeId, std::optional<qint64> statusId,
        std::optional<qint64> viewerReservationStatusId);
    static bool isContactHidden(
        std::optional<qint64> statusId, std::optional<qint64> viewerReservationStatusId);
    static bool isAddPassengerButtonHidden(
        std::optional<qint64> typeId, std::optional<qint64> statusId);
    static bool isArrivedButtonHidden(std::optional<qint64> statusId, bool isDriverArrived);
    static bool isStartButtonHidden(std::optional<qint64> statusId, bool isDriverArrived);
    static bool isFinishButtonHidden(std::optional<qint64> statusId);
    // The rate button (done: already rated) and the report button (done: a
    // complaint was filed).
    static bool isFeedbackButtonHidden(std::optional<qint64> statusId, bool done);
    static bool isTrackButtonHidden(std::optional<qint64> typeId, std::optional<qint64> statusId);
    static bool isTaxInvoiceHidden(std::optional<qint64> statusId);
    // The payment view of trip details stays hidden for every trip.
    static bool isPaymentViewHidden(std::optional<qint64> statusId,
        std::optional<qint64> viewerReservationStatusId, std::optional<qint64> passengerId,
        std::optional<qint64> captainId);

    bool operator==(const TripDetailsCodableModel&) const = default;
};
