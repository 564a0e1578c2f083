#pragma once

#include "app/core/ScreenRef.h"
#include "net/AnyModel.h"
#include "tourism/core/TourismRouteModel.h"
#include "trips/core/DriverActionOnPassenger.h"
#include "trips/core/NewTripDetailsPresenterDelegate.h"
#include "trips/core/TripDetailsPresenter.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QList>
#include <optional>

// The trip details screen's presenter: the captain's status changes and arrival,
// accepting and rejecting reservations, the passenger's reservation, its
// cancellation, the tax invoice, ratings, calls, chats, tracking and the tour stops.
class NewTripDetailsPresenter : public TripDetailsPresenter {
    Q_OBJECT
public:
    explicit NewTripDetailsPresenter(std::optional<qint64> tripId, QObject* parent = nullptr);

    // Sets both the base delegate and the screen of popups and navigation.
    void setScreen(QObject* screen);
    NewTripDetailsPresenterDelegate* prebookingDelegate() const;

    std::optional<CouponModel> coupon;

    struct RouteCoordinates {
        double fromLatitude;
        double fromLongitude;
        double toLatitude;
        double toLongitude;
    };

    void handlePassengerAction(qsizetype index, DriverActionOnPassenger action);
    void acceptOrRejectReservation(qsizetype index, bool isAccept);
    std::optional<RouteCoordinates> routeCoordinates() const;
    void confirmCancel();
    // 2 start, 3 finish (with the position), 4 cancel.
    void updateTripStatus(qint64 statusId);
    void reportArrival();
    void rateDriver();
    void ratePassenger(qsizetype index);
    void track();
    void reserve(qint64 seatCount, TripPaymentTypes paymentType);
    QList<TourismRouteModel> programPlaces() const;
    virtual void callDriver();
    virtual void chatWithDriver();
    virtual void setCoupon(const std::optional<CouponModel>& newCoupon);
    void cancelReservation(qint64 reservationId);
    void requestTaxInvoice(qint64 tripId);

private:
    std::optional<ReservationForDrivers> reservationAt(qsizetype index) const;
    void sendTripStatus(qint64 tripId, qint64 statusId, std::optional<double> latitude,
        std::optional<double> longitude);
    void sendArrival(qint64 tripId, double latitude, double longitude);
    void applyTripUpdate(const AnyModel& reply);

    ScreenRef<NewTripDetailsPresenterDelegate> tripScreen;
};
