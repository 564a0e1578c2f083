#pragma once

#include "app/core/ScreenRef.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <optional>

class TourDateTimeSeatPresenterDelegate;

// The tour booking step: the start date and time with its one-hour lead, the seats,
// the payment and the coupon, and the booking request.
class TourDateTimeSeatPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 leadSeconds = 3600;

    explicit TourDateTimeSeatPresenter(const QVariantMap& parameters, QObject* parent = nullptr);

    // The screen is held weakly.
    void setDelegate(QObject* screen);

    std::optional<QDate> startDate;
    std::optional<QTime> startTime;
    int seatsCount = 0;
    std::optional<QDateTime> startDateTime;
    TripPaymentTypes paymentMethod = TripPaymentTypes::cash;
    std::optional<CouponModel> coupon;
    const QVariantMap& parameters() const { return params; }

    // A coupon with the code already held keeps the held one.
    void setCoupon(const std::optional<CouponModel>& newCoupon);
    // The lead rule on the app clock: a start less than an hour ahead is refused.
    void setStartTime(const QTime& time);
    std::optional<QDateTime> combinedStartDateTime() const;
    void reserveTour();

private:
    void addTourReservation();
    TourDateTimeSeatPresenterDelegate* target() const;

    QVariantMap params;
    ScreenRef<TourDateTimeSeatPresenterDelegate> screen;
};
