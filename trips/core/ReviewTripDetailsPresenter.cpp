/*
 * Prepares a trip for publishing and sends it. priceRows and addTripParameters both work from the
 * trip copied at construction: the first fills in defaults for what is absent, the second leaves
 * it out of the request body. addTrip holds the sending flag from the request to its reply, and a
 * successful reply goes on through didAddTrip to analytics, the driver's lists and the screen.
 */
#include "trips/core/ReviewTripDetailsPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "net/DriverTripRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/NotificationCenter.h"
#include "trips/core/ReviewTripDetailsPresenterDelegate.h"

namespace {
// Skips an absent value, so its key is left out of the body rather than sent as a zero or an empty
// text.
template <typename T> void putIf(Parameters& p, const char* key, const std::optional<T>& value)
{
    if (value)
        p.insert(QString::fromLatin1(key), QVariant::fromValue(*value));
}
} // namespace

ReviewTripDetailsPresenter::ReviewTripDetailsPresenter(
    const TripDetailsCodableModel& tripDetails, QObject* parent)
    : QObject(parent)
    , tripDetails(tripDetails)
{
}

// A missing cost calculation, or a missing number in it, counts as 0, so the five rows always
// come. With a realCost of 12.5, three seats and no back-seat choice, the first four read 12.50,
// 37.50, 3 and 2.
QList<PriceModel> ReviewTripDetailsPresenter::priceRows() const
{
    const auto& cost = tripDetails.tripCostCalculatorResponse;
    const double realCost = cost ? cost->realCost.value_or(0) : 0;
    const qint64 seats = tripDetails.availableSeat.value_or(0);
    const double distance = cost ? cost->expectedDistance.value_or(0) : 0;
    const int inBack = tripDetails.isThreePassengersInBack.value_or(false) ? 3 : 2;
    return {
        { QStringLiteral("seat_total_price"), QString::asprintf("%.2f", realCost),
            MeasureType::price },
        { QStringLiteral("seat_expected_price"),
            QString::asprintf("%.2f", realCost * double(seats)), MeasureType::price },
        { QStringLiteral("seats_number"), QString::number(seats) + u' ', MeasureType::seats },
        { QStringLiteral("seats_number_in_back"), QString::number(inBack) + u' ',
            MeasureType::passengers },
        { QStringLiteral("expected_distance"), QString::asprintf("%.2f", distance),
            MeasureType::distance },
    };
}

Parameters ReviewTripDetailsPresenter::addTripParameters() const
{
    const TripDetailsCodableModel& t = tripDetails;
    Parameters p;
    putIf(p, "FromCaption", t.fromCaption);
    putIf(p, "ToCaption", t.toCaption);
    putIf(p, "StartDateTime", t.startDateTime);
    putIf(p, "EndDateTime", t.endDateTime);
    putIf(p, "FromLatitude", t.fromLatitude);
    putIf(p, "FromLongitude", t.fromLongitude);
    putIf(p, "ToLatitude", t.toLatitude);
    putIf(p, "ToLongitude", t.toLongitude);
    // These values come from the cost calculation, so without one all six keys are missing from
    // the body.
    if (const auto& cost = t.tripCostCalculatorResponse) {
        putIf(p, "DurationInSeconds", cost->durationInSeconds);
        putIf(p, "ExpectedDistance", cost->expectedDistance);
        putIf(p, "ExpectedCost", cost->expectedCost);
        putIf(p, "RealCost", cost->realCost);
        putIf(p, "RealCostWithoutCommission", cost->realCostWithoutCommission);
        // Key and field differ in name here: SystemSettingId is filled from airportId.
        putIf(p, "SystemSettingId", cost->airportId);
    }
    putIf(p, "SeatCount", t.availableSeat);
    putIf(p, "Description", t.tripDescription);
    if (t.tripCar)
        putIf(p, "CarId", t.tripCar->carId);
    return p;
}

void ReviewTripDetailsPresenter::addTrip()
{
    if (sending)
        return;
    sending = true;
    delegate.feedback().showLoader();
    requestModel<TripDetailsCodableModel>(
        DriverTripRoutes::AddTrip(addTripParameters()), this,
        [this](const AnyModel& model) {
            // Cleared on both outcomes, or addTrip would refuse every later call; after a failure
            // the captain can try again.
            sending = false;
            delegate.feedback().dismissLoader();
            didAddTrip(model.as<TripDetailsCodableModel>());
        },
        [this](const CustomAPIError& error) {
            sending = false;
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void ReviewTripDetailsPresenter::didAddTrip(const std::optional<TripDetailsCodableModel>& trip)
{
    if (trip) {
        // Tracked before the screen is looked up, so the trip is counted even if its screen has
        // gone. It needs the returned trip, since the properties come from there.
        AnalyticsManager::track(AnalyticsEvent::rideScheduled, trip->analyticsProperties(true));
    }
    // The server stored the trip even when its reply carries none: the captain's
    // lists refresh and he hears of it all the same.
    ReviewTripDetailsPresenterDelegate* screen = delegate.get();
    if (!screen)
        return;
    NotificationCenter::shared().post(AppNotificationNames::refreshTripsForDriverNotification);
    screen->showTripCreated();
}
