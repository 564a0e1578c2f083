/*
 * Holds the state of the form for a new carpool trip and turns it into a trip ready for review.
 * The chosen day and time are joined into a start, the two places lead to a route, and route and
 * start together give the arrival. Route, car and seat price feed a cost request whose answer is
 * held in calculator. Each setter updates what depends on it and writes the matching text to the
 * form, so the fields should be changed through the setters. reviewTrip checks that everything is
 * present and hands the result to the form.
 */
#include "carpool/core/CreatCarpoolingTripPresenter.h"

#include "app/core/AppConstants.h"
#include "app/core/Localization.h"
#include "app/core/NumberText.h"
#include "carpool/core/CarPickerItem.h"
#include "carpool/core/CreatCarpoolingTripView.h"
#include "carpool/core/PickerItemModel.h"
#include "cars/core/CarRecordHashing.h"
#include "maps/core/GoogleMapsUitils.h"
#include "maps/core/ReverseGeocoding.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "platform/Clock.h"
#include "platform/DateExtensions.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A localized format with its one placeholder filled in; the translation is never
// used as a printf format.
QString formatted(const QString& key, const QString& placeholder, const QString& value)
{
    QString text = L(key);
    // The value appears only where the translation contains the placeholder exactly as written; a
    // translation without it is returned unchanged.
    return text.replace(placeholder, value);
}

QString twoDecimals(double value)
{
    return formatted(
        QStringLiteral("%.2f"), QStringLiteral("%.2f"), QString::asprintf("%.2f", value));
}

QString plainTwoDecimals(const std::optional<double>& value)
{
    // Unlike twoDecimals, this goes through no translation and keeps plain digits with a dot, a
    // form that the pattern in seatPriceChanged accepts. A missing value gives "0.00".
    return QString::asprintf("%.2f", value.value_or(0.0));
}

// Whole kilometres, halves away from zero; 0 without a value.
double wholeKilometres(const Legs& leg)
{
    if (!leg.distance || !leg.distance->value)
        return 0;
    // The distance is in metres: 12500 gives 12.5 and rounds to 13, while 499 rounds to 0. The
    // form's distance text and the cost request both use this value, so they agree.
    return std::round(*leg.distance->value / 1000.0);
}

std::optional<QString> layoutText(
    bool present, const std::optional<QString>& arabic, const std::optional<QString>& english)
{
    // A missing record stays missing, apart from a record that exists but lacks names, which
    // layoutName deals with.
    if (!present)
        return std::nullopt;
    return CarRecordHashing::layoutName(arabic, english);
}

} // namespace

// Starts loading the cars, then proposes a start five minutes from now and takes the driver's
// position as the pickup point if there is one. The pickup caption arrives later through reverse
// geocoding.
CreatCarpoolingTripPresenter::CreatCarpoolingTripPresenter(
    QObject* formObject, const std::optional<Location>& currentDriverLocation, QObject* parent)
    : QObject(parent)
    , view(formObject)
{
    loadCars();
    fromPlaceMark = currentDriverLocation;
    const QDateTime soon = Clock::shared().currentDateTime().addSecs(300);
    // The day goes in first. With no time yet, nothing is checked; the check runs once, when
    // setStartTime completes the pair.
    setStartDate(soon);
    setStartTime(soon);
    if (CreatCarpoolingTripView* f = form()) {
        f->setStartDateText(
            NumberText::localized(DateExtensions::string(*day, QStringLiteral("yyyy-MM-dd"))));
        // The time is tested here because the check may have rejected it and emptied it. The day
        // is not touched by a rejection.
        f->setStartTimeText(time
                ? NumberText::localized(DateExtensions::string(*time, QStringLiteral("hh:mm a")))
                : QString());
    }
    if (fromPlaceMark) {
        isStartLocation = false;
        const QGeoCoordinate point = fromPlaceMark->coordinate;
        // The lookup may outlive the presenter, so the callback holds a guarded pointer and does
        // nothing once the presenter is gone.
        QPointer<CreatCarpoolingTripPresenter> self(this);
        reverseGeocodeWithMapBox(point.latitude(), point.longitude(),
            std::function<void(const std::optional<QString>&)>(
                [self](const std::optional<QString>& caption) {
                    if (self && self->form())
                        self->form()->setStartLocationText(caption.value_or(QString()));
                }),
            this);
    }
}

CreatCarpoolingTripView* CreatCarpoolingTripPresenter::form() const
{
    return view.get();
}

void CreatCarpoolingTripPresenter::showError(const QString& message)
{
    view.feedback().showErrorWithMessage(message);
}

void CreatCarpoolingTripPresenter::showLoader()
{
    view.feedback().showLoader();
}

void CreatCarpoolingTripPresenter::dismissLoader()
{
    view.feedback().dismissLoader();
}

void CreatCarpoolingTripPresenter::loadCars()
{
    showLoader();
    requestModel<QList<CarsModel>>(
        DriverCarRoutes::getAllCars(), this,
        [this](const AnyModel& reply) {
            dismissLoader();
            const std::optional<QList<CarsModel>> list = reply.as<QList<CarsModel>>();
            if (!list) {
                // A reply without a readable list is no empty garage.
                cars.clear();
                showError(CustomAPIError(CustomAPIError::internalServerError).message());
                return;
            }
            // An empty list is a valid answer, a captain without cars, and gets its own alert
            // instead of an error.
            if (list->isEmpty()) {
                if (CreatCarpoolingTripView* f = form())
                    f->showNoCarAlert();
                return;
            }
            cars = *list;
            // The first car is chosen through the same path as a manual pick, which also fills the
            // seat choices. The list has to be stored first, because selectCar looks the car up in
            // it by id.
            selectCar(AnyPickerItem(CarPickerItem(cars.constFirst())));
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            cars.clear();
            showError(error.message());
        });
}

void CreatCarpoolingTripPresenter::setStartDate(const std::optional<QDateTime>& date)
{
    day = date;
    if (day && time)
        checkStart();
    if (CreatCarpoolingTripView* f = form())
        f->setStartDateText(day
                ? NumberText::localized(DateExtensions::string(*day, QStringLiteral("yyyy-MM-dd")))
                : QString());
}

void CreatCarpoolingTripPresenter::setStartTime(const std::optional<QDateTime>& date)
{
    time = date;
    if (day && time)
        checkStart();
    // Written after the check, which may have emptied the time, so a rejected time leaves the
    // field blank.
    if (CreatCarpoolingTripView* f = form())
        f->setStartTimeText(time
                ? NumberText::localized(DateExtensions::string(*time, QStringLiteral("hh:mm a")))
                : QString());
}

// Joins the date of one value with the hour and minute of the other, in the day's time zone, and
// accepts the result if it is far enough ahead. It needs both parts, and an invalid combination
// leaves the earlier start as it was.
void CreatCarpoolingTripPresenter::checkStart()
{
    if (!day || !time)
        return;
    // Seconds are dropped, so a picked 14:07:45 counts as 14:07:00 in the comparison below.
    const QTime clockTime(time->time().hour(), time->time().minute(), 0);
    const QDateTime composed(day->date(), clockTime, day->timeZone());
    if (!composed.isValid())
        return;
    if (composed >= Clock::shared().currentDateTime().addSecs(minimumLeadSeconds)) {
        setStartDateTime(composed);
        return;
    }
    rejectStart();
}

void CreatCarpoolingTripPresenter::rejectStart()
{
    // Emptying the time re-enters no check: the day alone composes nothing.
    time.reset();
    if (CreatCarpoolingTripView* f = form())
        f->setStartTimeText(QString());
    // Emptying the start also empties the arrival and its text when a route is held, so no arrival
    // remains for a start that was refused.
    setStartDateTime(std::nullopt);
    showError(Lplural(QStringLiteral("invalid_start_time_message"), minimumLeadSeconds / 60));
}

void CreatCarpoolingTripPresenter::setStartDateTime(const std::optional<QDateTime>& date)
{
    start = date;
    updateArrival();
}

// Runs after a change of start or of route, since the arrival depends on both. Without a route it
// leaves everything alone, which is why clearRoute empties the arrival itself.
void CreatCarpoolingTripPresenter::updateArrival()
{
    if (!leg)
        return;
    if (start) {
        double seconds = 0;
        if (leg->duration && leg->duration->value)
            seconds = *leg->duration->value;
        // A start at 10:00 with a duration of 5400 seconds gives 11:30. A route without a duration
        // counts as 0 seconds, so the arrival equals the start.
        endDate = start->addMSecs(qRound64(seconds * 1000));
    } else {
        endDate.reset();
    }
    if (CreatCarpoolingTripView* f = form())
        f->setEndTimeText(endDate ? NumberText::localized(DateExtensions::string(
                              *endDate, QStringLiteral("dd-MM-yyyy , hh:mm a")))
                                  : QString());
}

// Asks for a route once both places are known. Places closer than the configured minimum are
// refused before any request is made, and the held route is cleared.
void CreatCarpoolingTripPresenter::fetchRoute()
{
    if (!fromPlaceMark || !toPlaceMark)
        return;
    const double distance = fromPlaceMark->distance(*toPlaceMark);
    // Without loaded settings the minimum stays 0 and does not hold anything back. A distance
    // equal to the minimum passes.
    double minimum = 0;
    if (const std::optional<MetaDataModel>& meta = AppConstants::shared().appMetaData)
        minimum = meta->minDistanceBetweenTwoPoints.value_or(0);
    if (distance < minimum) {
        showError(L(QStringLiteral("min_distance_error")));
        clearRoute();
        return;
    }
    showLoader();
    QPointer<CreatCarpoolingTripPresenter> self(this);
    GoogleMapsUitils::getRouteIfFarEnough(
        fromPlaceMark, toPlaceMark,
        [self](const Legs& found, const std::optional<QString>&) {
            if (!self)
                return;
            self->view.feedback().dismissLoader();
            self->setGoogleLegs(found);
        },
        [self](const std::optional<QString>& message) {
            if (!self)
                return;
            self->view.feedback().dismissLoader();
            self->showError(message.value_or(QString()));
            // The points have moved: the old route belongs to them no more.
            self->clearRoute();
        },
        this);
}

void CreatCarpoolingTripPresenter::clearRoute()
{
    setGoogleLegs(std::nullopt);
    // setGoogleLegs leaves the arrival untouched when it gets no route, so it is emptied here.
    // reviewTrip then stops until a new route brings an arrival.
    endDate.reset();
    if (CreatCarpoolingTripView* f = form()) {
        f->setEndTimeText(QString());
        f->setExpectedDistanceText(QString());
    }
}

void CreatCarpoolingTripPresenter::setGoogleLegs(const std::optional<Legs>& newLeg)
{
    leg = newLeg;
    if (CreatCarpoolingTripView* f = form())
        f->setExpectedDistanceText(
            leg ? NumberText::localized(twoDecimals(wholeKilometres(*leg))) : QString());
    // The old price belongs to the previous route and goes before the new request. If that request
    // fails, no outdated price is left to be reviewed.
    if (leg)
        dropHeldPrice();
    calculateCost();
    updateArrival();
}

// Forgets the calculated cost but keeps realPriceWithoutCommission, so the next calculateCost
// sends the last seat price again.
void CreatCarpoolingTripPresenter::dropHeldPrice()
{
    calculator.reset();
    if (CreatCarpoolingTripView* f = form()) {
        f->setExpectedPriceText(QString());
        f->setSeatTotalPriceText(QString());
    }
}

// Looks the picked item up among the loaded cars by id; no item, or an id that is not found,
// leaves no car selected. Seats and price depend on the car, so both are reset before a new cost
// is requested.
void CreatCarpoolingTripPresenter::selectCar(const std::optional<AnyPickerItem>& item)
{
    selectedCar.reset();
    if (item) {
        for (const CarsModel& car : std::as_const(cars)) {
            if (car.id == item->id()) {
                selectedCar = car;
                break;
            }
        }
    }
    updateSeatChoices();
    dropHeldPrice();
    calculateCost();
    QString name;
    if (selectedCar && selectedCar->carModel)
        name = selectedCar->carModel->displayName();
    if (CreatCarpoolingTripView* f = form())
        f->setCarText(name);
}

// Offers 1 up to the car's seat count and selects the first. A car with 4 seats gives the choices
// 1, 2, 3 and 4 and the text for 1; no car, or one without a seat count, gives no choices and the
// text for 0.
void CreatCarpoolingTripPresenter::updateSeatChoices()
{
    carSeatsCount.clear();
    selectedSeats.reset();
    const qint64 seats = selectedCar ? selectedCar->seatCount.value_or(0) : 0;
    for (qint64 i = 1; i <= seats; ++i)
        carSeatsCount.append(AnyPickerItem(PickerItemModel(int(i))));
    if (!carSeatsCount.isEmpty())
        selectedSeats = carSeatsCount.constFirst();
    if (CreatCarpoolingTripView* f = form())
        f->setSeatsText(NumberText::integer(selectedSeats ? 1 : 0));
}

// No new cost is requested, because calculateCost sends no seat count.
void CreatCarpoolingTripPresenter::selectSeats(const std::optional<AnyPickerItem>& item)
{
    selectedSeats = item;
    const std::optional<qint64> id = item ? item->id() : std::nullopt;
    if (CreatCarpoolingTripView* f = form())
        f->setSeatsText(NumberText::integer(id ? *id : 0));
}

// Called after a change of route, car or seat price, and returns quietly while an input is
// missing. Whichever of car and route comes last therefore triggers the first request.
void CreatCarpoolingTripPresenter::calculateCost()
{
    if (!selectedCar || !selectedCar->carCategory || !selectedCar->carCategory->id || !leg
        || !leg->distance || !fromPlaceMark)
        return;
    Parameters params;
    params.insert(QStringLiteral("FromLatitude"), fromPlaceMark->coordinate.latitude());
    params.insert(QStringLiteral("FromLongitude"), fromPlaceMark->coordinate.longitude());
    params.insert(QStringLiteral("ExpectedDistance"), wholeKilometres(*leg));
    params.insert(QStringLiteral("TripTypeID"), 1);
    params.insert(QStringLiteral("CarCategoryId"), *selectedCar->carCategory->id);
    // Sent when a price was typed or came back with an earlier answer; otherwise the request goes
    // out without one.
    if (realPriceWithoutCommission)
        params.insert(QStringLiteral("RealCostWithoutCommission"), *realPriceWithoutCommission);
    showLoader();
    requestModel<TripCostCalculatorResponse>(
        TripRoutes::calculateTripCost(params), this,
        [this](const AnyModel& reply) {
            dismissLoader();
            const std::optional<TripCostCalculatorResponse> cost
                = reply.as<TripCostCalculatorResponse>();
            if (!cost) {
                showError(CustomAPIError(CustomAPIError::internalServerError).message());
                return;
            }
            setTripCalculator(cost);
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            showError(error.message());
        });
}

void CreatCarpoolingTripPresenter::setTripCalculator(
    const std::optional<TripCostCalculatorResponse>& reply)
{
    calculator = reply;
    // The price in the answer replaces the typed one and goes into the next request. An answer
    // without it clears the held price.
    realPriceWithoutCommission = reply ? reply->realCostWithoutCommission : std::nullopt;
    if (CreatCarpoolingTripView* f = form()) {
        f->setExpectedPriceText(plainTwoDecimals(reply ? reply->expectedCost : std::nullopt));
        f->setSeatTotalPriceText(plainTwoDecimals(reply ? reply->realCost : std::nullopt));
        f->setSeatPriceText(
            plainTwoDecimals(reply ? reply->realCostWithoutCommission : std::nullopt));
    }
}

void CreatCarpoolingTripPresenter::seatPriceChanged(const std::optional<QString>& text)
{
    // Accepts "12", "12.", "12.5" and ".5", but no sign, exponent, grouping or empty text.
    static const QRegularExpression decimal(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!text || !decimal.match(*text).hasMatch()) {
        showError(L(QStringLiteral("invalid_seat_Price")));
        return;
    }
    bool ok = false;
    const double price = text->toDouble(&ok);
    // The pattern sets no limit on length, so a number too large for a double gets past it and is
    // caught here.
    if (!ok) {
        showError(L(QStringLiteral("invalid_seat_Price")));
        return;
    }
    realPriceWithoutCommission = price;
    calculateCost();
}

// Checks what the trip needs one item at a time and shows the message for the first gap. When
// nothing is missing, it copies the form's state into a trip record and passes that to the form.
void CreatCarpoolingTripPresenter::reviewTrip(const QString& fromCaption, const QString& toCaption,
    const QString& tripDescription, bool isThreePassengersInBack)
{
    if (!fromPlaceMark) {
        showError(L(QStringLiteral("enter_pickup_location")));
        return;
    }
    if (!toPlaceMark) {
        showError(L(QStringLiteral("enter_dropoff_location")));
        return;
    }
    if (!start) {
        showError(L(QStringLiteral("select_trip_date_time")));
        return;
    }
    // The start was checked when it was chosen; the form may have been open since.
    if (*start < Clock::shared().currentDateTime().addSecs(minimumLeadSeconds)) {
        rejectStart();
        return;
    }
    // The start is known at this point, so a missing arrival means that no route is held.
    if (!endDate) {
        showError(L(QStringLiteral("select_trip_date_time")));
        return;
    }
    if (!selectedCar) {
        showError(L(QStringLiteral("select_car")));
        return;
    }
    // Choosing a car or receiving a route empties the calculator, so a cost that is still on its
    // way or has failed after such a change stops the review here.
    if (!calculator) {
        showError(L(QStringLiteral("enter_seat_price")));
        return;
    }

    TripDetailsCodableModel trip;
    trip.availableSeat = selectedSeats ? selectedSeats->id() : std::nullopt;
    trip.isThreePassengersInBack = isThreePassengersInBack;
    trip.tripDescription = tripDescription;
    // A copy takes the route's duration, so the held calculator stays as the server sent it.
    TripCostCalculatorResponse cost = *calculator;
    cost.durationInSeconds = leg && leg->duration ? leg->duration->value : std::nullopt;
    trip.tripCostCalculatorResponse = cost;
    trip.fromCaption = fromCaption;
    trip.toCaption = toCaption;
    trip.fromLatitude = fromPlaceMark->coordinate.latitude();
    trip.fromLongitude = fromPlaceMark->coordinate.longitude();
    trip.toLatitude = toPlaceMark->coordinate.latitude();
    trip.toLongitude = toPlaceMark->coordinate.longitude();
    trip.startDateTime = DateExtensions::string(*start, DateExtensions::serverFormat, true);
    trip.endDateTime = DateExtensions::string(*endDate, DateExtensions::serverFormat, true);

    const CarsModel& car = *selectedCar;
    TripCar tripCar;
    if (car.carCategory) {
        tripCar.carCategoryNameEN = car.carCategory->name;
        tripCar.carCategoryNameLT = car.carCategory->nameLT;
        tripCar.carCategoryImage = car.carCategory->image;
    }
    // Both language fields get the same text, picked once by layoutName, and so do colour and type
    // below. The category above differs: it keeps its two names apart.
    tripCar.carModelNameLT = tripCar.carModelNameEN
        = layoutText(car.carModel.has_value(), car.carModel ? car.carModel->nameLT : std::nullopt,
            car.carModel ? car.carModel->name : std::nullopt);
    tripCar.carColorNameEN = tripCar.carColorNameLT
        = layoutText(car.carColor.has_value(), car.carColor ? car.carColor->nameLT : std::nullopt,
            car.carColor ? car.carColor->name : std::nullopt);
    tripCar.carTypeNameLT = tripCar.carTypeNameEN
        = layoutText(car.carType.has_value(), car.carType ? car.carType->nameLT : std::nullopt,
            car.carType ? car.carType->nameEN : std::nullopt);
    tripCar.carId = car.id;
    tripCar.carPlateNumber = car.plateNumber;
    trip.tripCar = tripCar;

    if (CreatCarpoolingTripView* f = form())
        f->pushReview(trip);
}
