/*
 * Collects the tour's start, seats, payment and coupon, then sends them as one booking request.
 * The parameters given at construction are the base to which reserveTour adds its own values.
 * setStartTime turns the chosen date and time into startDateTime, so the date has to be set before
 * it is called. Results go back through the weakly held screen, which may be gone by the time a
 * reply arrives.
 */
#include "tourism/core/TourDateTimeSeatPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/Localization.h"
#include "auth/core/AppUser.h"
#include "net/Parameters.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "platform/Clock.h"
#include "platform/DateExtensions.h"
#include "tourism/core/TourDateTimeSeatPresenterDelegate.h"
#include "trips/core/TripTypes.h"

TourDateTimeSeatPresenter::TourDateTimeSeatPresenter(const QVariantMap& parameters, QObject* parent)
    : QObject(parent)
    , params(parameters)
{
}

void TourDateTimeSeatPresenter::setDelegate(QObject* screenObject)
{
    screen = ScreenRef<TourDateTimeSeatPresenterDelegate>(screenObject);
}

TourDateTimeSeatPresenterDelegate* TourDateTimeSeatPresenter::target() const
{
    return screen.get();
}

// The code alone decides: holding "A" and being offered another coupon with code "A" changes
// nothing, while "B" replaces it. An empty offer clears a held coupon that has a code.
void TourDateTimeSeatPresenter::setCoupon(const std::optional<CouponModel>& newCoupon)
{
    const bool heldCode = coupon && coupon->coupon;
    const bool offeredCode = newCoupon && newCoupon->coupon;
    // Two absent codes count as the same code.
    if (heldCode == offeredCode && (!heldCode || *coupon->coupon == *newCoupon->coupon))
        return;
    coupon = newCoupon;
}

std::optional<QDateTime> TourDateTimeSeatPresenter::combinedStartDateTime() const
{
    if (!startDate || !startTime)
        return std::nullopt;
    // Seconds are dropped, so 14:30:45 becomes 14:30:00, in local time, which is the QDateTime
    // default.
    return QDateTime(*startDate, QTime(startTime->hour(), startTime->minute(), 0));
}

void TourDateTimeSeatPresenter::setStartTime(const QTime& time)
{
    // Stored first because combinedStartDateTime reads the field, not the argument.
    startTime = time;
    const std::optional<QDateTime> combined = combinedStartDateTime();
    // Without a date the lead cannot be checked, so the time is kept and startDateTime is left as
    // it was.
    if (!combined)
        return;
    // At 10:15:30 the earliest start is 11:15:30, so 11:15 is refused and 11:16 accepted. A start
    // exactly one hour ahead passes.
    const QDateTime earliest = Clock::shared().currentDateTime().addSecs(leadSeconds);
    if (*combined >= earliest) {
        startDateTime = combined;
        return;
    }
    // Both values are cleared, so reserveTour stops at its date and time check until a new time is
    // chosen.
    startTime.reset();
    startDateTime.reset();
    // The 60 in the message is leadSeconds in minutes; change the two together.
    if (target()) {
        screen.feedback().showErrorWithMessage(
            Lplural(QStringLiteral("invalid_start_time_message"), 60));
    }
}

void TourDateTimeSeatPresenter::reserveTour()
{
    // This map feeds analytics only; the booking itself is sent from params.
    QVariantMap properties {
        { QStringLiteral("FromCaption"), params.value(QStringLiteral("StartFrom"), QString()) },
        { QStringLiteral("TripType"), TripTypes(TripTypes::tourismTour).title() },
    };
    if (!startDate || !startTime) {
        if (target())
            screen.feedback().showErrorWithMessage(
                L(QStringLiteral("Please select trip date and time")));
        return;
    }
    if (startDateTime) {
        // The pattern carries no zone mark. With a local zone of UTC+3, a start at 14:30 is sent
        // with the time 11:30:00.
        const QString pattern = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");
        // Sent only as a real UTC text: a start that cannot be converted is not sent as
        // if its local time were UTC.
        if (const std::optional<QString> utc
            = DateExtensions::toUTCString(*startDateTime, pattern, pattern)) {
            params.insert(QStringLiteral("StartDate"), *utc);
            properties.insert(QStringLiteral("StartDateTime"), *utc);
        }
    }
    params.insert(QStringLiteral("SeatCount"), seatsCount);
    // Sent as a boolean: true for cash, false for any other method.
    params.insert(QStringLiteral("PaymentType"), paymentMethod == TripPaymentTypes::cash);
    if (coupon && coupon->coupon)
        params.insert(QStringLiteral("Coupon"), *coupon->coupon);
    // Tracked before the request is sent, so it counts attempts, including those that later fail.
    AnalyticsManager::track(AnalyticsEvent::rideSearchInitiated,
        AnalyticsManager::eventProperties(
            AnalyticsManager::mergeProperties(properties, AnalyticsManager::userProperties())));
    addTourReservation();
}

void TourDateTimeSeatPresenter::addTourReservation()
{
    screen.feedback().showLoader();
    requestModel<TripDetailsCodableModel>(
        TourRoutes::AddTourReservation(Parameters(params)), this,
        [this](const AnyModel& reply) {
            // The booking is tracked even when the screen has gone; only the loader and tourBooked
            // depend on it.
            TourDateTimeSeatPresenterDelegate* d = target();
            if (d)
                screen.feedback().dismissLoader();
            const std::optional<TripDetailsCodableModel> trip = reply.as<TripDetailsCodableModel>();
            // A reply without a readable trip is still reported as booked, but leaves no analytics
            // event.
            if (trip) {
                AnalyticsManager::track(AnalyticsEvent::rideBooked,
                    AnalyticsManager::eventProperties(trip->analyticsProperties(false)));
            }
            if (d)
                d->tourBooked(trip);
        },
        [this](const CustomAPIError& error) {
            TourDateTimeSeatPresenterDelegate* d = target();
            if (!d)
                return;
            screen.feedback().dismissLoader();
            screen.feedback().showErrorWithMessage(error.message());
        });
}
