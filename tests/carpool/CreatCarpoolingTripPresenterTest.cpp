/*
 * Exercises the logic behind the carpool trip form without widgets: a fake form records the texts,
 * errors, alerts and reviews it is given, the clock is set by the test, and the server's answers
 * can be scripted. Opening loads the cars, two points lead to a route, and the route together with
 * the car's category leads to a cost request. reviewTrip() then hands over a finished record or
 * reports what is missing. Answers arrive later, so tests script them before the step that asks,
 * and wait for tripCalculator() before reading prices.
 */
#include "carpool/core/PickerItemModel.h"
#include "net/CustomAPIError.h"
#include "platform/DateExtensions.h"
#include "tests/carpool/CarpoolPresenterFixture.h"

#include <QGuiApplication>

namespace {

// The locale is fixed so the expected text does not depend on the machine. The pattern is first
// translated to Qt's notation.
QString localText(const QDateTime& date, const QString& pattern)
{
    return QLocale(QStringLiteral("en_US")).toString(date, DateExtensions::qtPattern(pattern));
}

} // namespace

TEST_F(CarpoolPresenterFixture, StartUpWithAndWithoutALocation)
{
    open();
    // The fixture's clock stands at 10:00, so the proposed start is 10:05, well past the two
    // minutes a start needs.
    const QDateTime soon = now.addSecs(300);
    EXPECT_EQ(form.texts.value("date"), localText(soon, "yyyy-MM-dd"));
    EXPECT_EQ(form.texts.value("time"), localText(soon, "hh:mm a"));
    EXPECT_EQ(presenter->startDateTime(), QDateTime(soon.date(), QTime(10, 5)));
    EXPECT_TRUE(presenter->isStartLocation);
    EXPECT_FALSE(presenter->fromPlaceMark);
    // There is no event to wait for when nothing should happen, so pending work is given time
    // before the absence is checked.
    settle();
    EXPECT_FALSE(form.texts.contains("pickup"));
    for (const DevRequest& r : server.requests())
        EXPECT_FALSE(r.path.contains("mapbox")) << r.path.toStdString();

    // A form of its own keeps the first presenter's texts out of these checks. With the pickup
    // given at the start, the next point to choose is the drop-off, so isStartLocation begins as
    // false.
    FakeCarpoolForm second;
    CreatCarpoolingTripPresenter located(&second, olaya);
    EXPECT_FALSE(located.isStartLocation);
    ASSERT_TRUE(waitFor([&] { return second.texts.contains("pickup"); }));
    EXPECT_FALSE(second.texts.value("pickup").isEmpty());
}

TEST_F(CarpoolPresenterFixture, StartNeedsTwoMinutesLead)
{
    struct Case {
        const char* name;
        int nowSecondsPast;
        bool accepted;
    };
    // The start is 10:02:00; now moves so that it is 120 or 119 seconds away.
    for (const Case& c : QList<Case> { { "120 s ahead", 0, true }, { "119 s ahead", 1, false } }) {
        SCOPED_TRACE(c.name);
        FakeCarpoolForm f;
        // The previous case moved the clock, so it is put back before the new presenter takes its
        // start-up time from it.
        clock.setCurrentDateTime(now);
        CreatCarpoolingTripPresenter p(&f, std::nullopt);
        clock.setCurrentDateTime(now.addSecs(c.nowSecondsPast));
        // The 30 seconds must be dropped before the lead is measured. Kept, they would put the
        // start 149 seconds ahead in the second case, and it would be accepted.
        p.setStartTime(QDateTime(now.date(), QTime(10, 2, 30)));
        EXPECT_EQ(p.startDateTime().has_value(), c.accepted);
        EXPECT_EQ(p.startTime().has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(f.texts.value("time"), QStringLiteral("10:02 AM"));
            EXPECT_TRUE(f.errors.isEmpty());
        } else {
            // A refused time also empties its field, so the form does not show a start the
            // presenter no longer holds.
            EXPECT_EQ(f.texts.value("time"), QString());
            EXPECT_EQ(f.errors,
                QStringList { QStringLiteral("The trip must start at least 2 minutes from now") });
        }
    }
}

TEST_F(CarpoolPresenterFixture, CarListTable)
{
    open();
    ASSERT_EQ(presenter->cars.size(), 2);
    // The first car and one seat are chosen without the user doing anything.
    EXPECT_EQ(presenter->selectedCar->id, 21);
    EXPECT_EQ(form.texts.value("car"), QStringLiteral("Camry"));
    EXPECT_EQ(form.texts.value("seats"), QStringLiteral("1"));
    QStringList seats;
    for (const AnyPickerItem& item : presenter->carSeatsCount)
        seats << item.name();
    EXPECT_EQ(seats, (QStringList { "1", "2", "3", "4" }));
    EXPECT_EQ(presenter->selectedSeats->id(), 1);
    // Index 2 of the list 1 to 4 is three seats.
    presenter->selectSeats(presenter->carSeatsCount.at(2));
    EXPECT_EQ(form.texts.value("seats"), QStringLiteral("3"));

    struct Case {
        const char* name;
        DevReply reply;
        int alerts;
        QStringList errors;
        QString seats;
    };
    // Three ways to end up without seats that the user must be able to tell apart: a car lacking a
    // seat count writes "0", an empty list raises the add-a-car alert, and a failed request shows
    // its error but no alert.
    const QList<Case> cases {
        { "no seat count", DevServer::modelReply(QJsonArray { QJsonObject { { "Id", 5 } } }), 0, {},
            "0" },
        { "no cars", DevServer::modelReply(QJsonArray {}), 1, {}, "" },
        { "failure", DevServer::errorReply(400, 14), 0,
            { CustomAPIError(CustomAPIError::unauthorizedCarOwnership).message() }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // The reply has to be in place before open(), which asks for the cars. The form is shared
        // by the cases, so it is cleared as well.
        server.scriptNext(QStringLiteral("getAllCars"), c.reply);
        form.clear();
        open();
        EXPECT_EQ(form.noCarAlerts, c.alerts);
        EXPECT_EQ(form.errors, c.errors);
        EXPECT_EQ(form.texts.value("seats"), c.seats);
        EXPECT_TRUE(presenter->carSeatsCount.isEmpty());
        EXPECT_FALSE(presenter->selectedSeats);
    }
}

TEST_F(CarpoolPresenterFixture, AnArabicFormWritesSeatsAndDistanceInArabicIndicDigits)
{
    // The dates of the form are Arabic-Indic there; the seats and the distance beside them too.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The direction is set before this call because start-up already writes the seats. It applies
    // to the whole application and is put back in the last line; an ASSERT in this body could
    // return before that.
    open();
    EXPECT_EQ(form.texts.value("seats"), QStringLiteral("\u0661"));
    presenter->selectSeats(presenter->carSeatsCount.at(2));
    EXPECT_EQ(form.texts.value("seats"), QStringLiteral("\u0663"));
    route(12000);
    // The text for 12.00, with the Arabic decimal separator in place of the point.
    EXPECT_EQ(form.texts.value("distance"), QStringLiteral("\u0661\u0662\u066B\u0660\u0660"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The length is rounded to whole kilometres, and both the text and the cost request use the
// rounded value: 12499 m counts as 12 and 12500 m as 13.
TEST_F(CarpoolPresenterFixture, RouteLengthAndTheCostBody)
{
    struct Case {
        double metres;
        QString text;
        double km;
    };
    for (const Case& c : QList<Case> { { 12499, "12.00", 12 }, { 12500, "13.00", 13 } }) {
        SCOPED_TRACE(c.metres);
        open();
        route(c.metres);
        EXPECT_EQ(form.texts.value("distance"), c.text);
        const QJsonObject body = costBody();
        // The whole body is compared, so it also shows that the first request carries no net
        // price.
        EXPECT_EQ(body,
            (QJsonObject { { "FromLatitude", olaya.coordinate.latitude() },
                { "FromLongitude", olaya.coordinate.longitude() }, { "ExpectedDistance", c.km },
                { "TripTypeID", 1 }, { "CarCategoryId", 1 } }));
    }
    // The devserver prices a seat at 1.8 SAR a km over four: 13 km give 5.85 net.
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    // These texts belong to the presenter of the last row, the one with 13 km.
    EXPECT_EQ(form.texts.value("seatPrice"), QStringLiteral("5.85"));
    EXPECT_EQ(form.texts.value("seatTotal"), QStringLiteral("6.73"));
    EXPECT_EQ(form.texts.value("expected"), QStringLiteral("6.73"));
}

// The net price of one answer is sent along with the next cost request. An answer without one
// clears it, so the request after that goes out without the field.
TEST_F(CarpoolPresenterFixture, NetPriceTravelsWithTheNextRequest)
{
    open();
    scriptCost(QJsonObject { { "RealCostWithoutCommission", 40 }, { "RealCost", 46 } });
    route(12000);
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    EXPECT_FALSE(costBody().contains("RealCostWithoutCommission"));
    EXPECT_EQ(form.texts.value("seatPrice"), QStringLiteral("40.00"));

    scriptCost(QJsonObject { { "RealCost", 46 } });
    // Choosing the same car again is a way to ask for a new price. The wait below does not end on
    // the old result, as selectCar() drops it at once.
    presenter->selectCar(AnyPickerItem(PickerItemModel(21, "Camry")));
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    EXPECT_EQ(costBody().value("RealCostWithoutCommission"), QJsonValue(40));
    EXPECT_FALSE(presenter->realPriceWithoutCommission);

    presenter->selectCar(AnyPickerItem(PickerItemModel(21, "Camry")));
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    EXPECT_FALSE(costBody().contains("RealCostWithoutCommission"));
}

TEST_F(CarpoolPresenterFixture, SeatPriceTexts)
{
    open();
    route(12000);
    struct Case {
        std::optional<QString> text;
        std::optional<double> sent;
    };
    // A point is the decimal mark that is accepted; a comma, a leading space, an empty text and no
    // text are refused.
    const QList<Case> cases { { "12.5", 12.5 }, { "12", 12 }, { "12,5", {} }, { " 12", {} },
        { "", {} }, { std::nullopt, {} } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("none").toStdString());
        form.errors.clear();
        // The route has already asked for a price, so requests are counted from here.
        const int before = server.requestsTo(costPath).size();
        presenter->seatPriceChanged(c.text);
        if (c.sent) {
            ASSERT_TRUE(waitFor([&] { return server.requestsTo(costPath).size() > before; }));
            EXPECT_EQ(costBody().value("RealCostWithoutCommission").toDouble(), *c.sent);
            EXPECT_TRUE(form.errors.isEmpty());
        } else {
            // A refused text sends nothing that could be waited for; the count is compared after
            // pending work has run.
            settle();
            EXPECT_EQ(server.requestsTo(costPath).size(), before);
            EXPECT_EQ(form.errors, QStringList { QStringLiteral("Enter a valid seat price") });
        }
    }
}

TEST_F(CarpoolPresenterFixture, MinimumDistanceClearsTheRoute)
{
    MetaDataModel meta;
    meta.minDistanceBetweenTwoPoints = 50;
    AppConstants::shared().appMetaData = meta;
    open();
    route(12000);
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    const QString price = form.texts.value("seatPrice");
    const int directionsSent = server.requestsTo(directionsPath).size();
    // A degree of latitude is about 111 km, so 0.00009 of one is about 10 metres, below the
    // minimum of 50 set above.
    presenter->toPlaceMark
        = Location(olaya.coordinate.latitude() + 0.00009, olaya.coordinate.longitude());
    presenter->fetchRoute();
    settle();
    EXPECT_EQ(server.requestsTo(directionsPath).size(), directionsSent);
    EXPECT_EQ(form.errors.constLast(), L("min_distance_error"));
    EXPECT_EQ(form.texts.value("distance"), QString());
    EXPECT_EQ(form.texts.value("end"), QString());
    // The route's texts are emptied, but the price already shown stays.
    EXPECT_EQ(form.texts.value("seatPrice"), price);
    EXPECT_FALSE(presenter->expectedEndDate());
}

TEST_F(CarpoolPresenterFixture, ReviewChecksInOrder)
{
    // The only car has two seats and no category, which the last check below relies on.
    server.scriptNext(QStringLiteral("getAllCars"),
        DevServer::modelReply(QJsonArray { QJsonObject { { "Id", 9 }, { "SeatCount", 2 } } }));
    open();
    // Returns the first error of a fresh attempt, or an empty text if none was reported. Filling
    // in one gap at a time shows the order: pickup, drop-off, start, arrival, car, price.
    auto review = [&] {
        form.errors.clear();
        presenter->reviewTrip("A", "B", "", false);
        return form.errors.value(0);
    };
    EXPECT_EQ(review(), L("enter_pickup_location"));
    presenter->fromPlaceMark = olaya;
    EXPECT_EQ(review(), L("enter_dropoff_location"));
    presenter->toPlaceMark = hamra;
    // A time an hour ago is refused and leaves the presenter without a start, which is how this
    // check is reached.
    presenter->setStartTime(now.addSecs(-3600));
    ASSERT_FALSE(presenter->startDateTime());
    EXPECT_EQ(review(), L("select_trip_date_time"));
    presenter->setStartTime(now.addSecs(600));
    EXPECT_EQ(review(), L("select_trip_date_time")); // no route, so no arrival
    route(12000, 3600, false);
    presenter->selectCar(std::nullopt);
    EXPECT_EQ(review(), L("select_car"));
    // A car without a category asks no price.
    presenter->selectCar(AnyPickerItem(PickerItemModel(9, "x")));
    // Without a category no cost was asked for, so there is no calculation and the price check
    // stops the review.
    EXPECT_EQ(review(), L("enter_seat_price"));
    EXPECT_TRUE(form.reviews.isEmpty());
}

TEST_F(CarpoolPresenterFixture, TheRecordHandedToTheReview)
{
    open();
    // The day comes from this call and the hour from the next, whose own date of 1 May must be
    // ignored: the start is 2 May, 07:00.
    presenter->setStartDate(QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    presenter->setStartTime(QDateTime(QDate(2026, 5, 1), QTime(7, 0)));
    route(12000, 5400);
    presenter->selectSeats(presenter->carSeatsCount.at(2));
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    presenter->reviewTrip("Olaya", "Al Hamra", "Quiet ride", true);
    ASSERT_EQ(form.reviews.size(), 1) << form.errors.join(",").toStdString();
    const TripDetailsCodableModel& trip = form.reviews.constFirst();
    const QDateTime start(QDate(2026, 5, 2), QTime(7, 0));
    EXPECT_EQ(trip.startDateTime, start.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    // 5400 seconds after 07:00 is 08:30, and both times are handed over in UTC.
    EXPECT_EQ(trip.endDateTime,
        start.addSecs(5400).toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    EXPECT_EQ(trip.availableSeat, 3);
    EXPECT_EQ(trip.isThreePassengersInBack, true);
    EXPECT_EQ(trip.tripDescription, QStringLiteral("Quiet ride"));
    EXPECT_EQ(trip.fromCaption, QStringLiteral("Olaya"));
    EXPECT_EQ(trip.toLatitude, hamra.coordinate.latitude());
    EXPECT_EQ(trip.tripCostCalculatorResponse->durationInSeconds, 5400);
    // At 1.8 a km shared over four, 12 km give 5.4.
    EXPECT_EQ(trip.tripCostCalculatorResponse->realCostWithoutCommission, 5.4);
    // The form leaves these unset in the record it hands over.
    EXPECT_FALSE(trip.tripTypeId || trip.tripStatusId || trip.carCategoryId || trip.tripId);
    ASSERT_TRUE(trip.tripCar);
    EXPECT_EQ(trip.tripCar->carId, 21);
    EXPECT_EQ(trip.tripCar->carModelNameEN, QStringLiteral("Camry"));
    EXPECT_EQ(trip.tripCar->carModelNameLT, QStringLiteral("Camry"));
    EXPECT_EQ(trip.tripCar->carColorNameLT, QStringLiteral("White"));
    EXPECT_EQ(trip.tripCar->carTypeNameEN, QStringLiteral("Sedan"));
    EXPECT_EQ(trip.tripCar->carCategoryNameLT, QString::fromUtf8("اقتصادي"));
    EXPECT_EQ(trip.tripCar->carPlateNumber, QStringLiteral("ABJ 4821"));
    // The server gives its category pictures as full addresses.
    EXPECT_EQ(trip.tripCar->carCategoryImage,
        server.origin() + QStringLiteral("/files/categories/1.png"));
}

TEST_F(CarpoolPresenterFixture, StaleStartIsCheckedAgainAtReview)
{
    open();
    route(12000);
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    // The form stayed open: the start-up time (10:05) is now under two minutes away.
    clock.setCurrentDateTime(now.addSecs(200));
    // It is now 10:03:20, so 10:05 is 100 seconds away. The check made when the time was set has
    // to be repeated here, and it takes back the start and its text.
    presenter->reviewTrip("A", "B", "", false);
    EXPECT_TRUE(form.reviews.isEmpty());
    EXPECT_EQ(
        form.errors.constLast(), QStringLiteral("The trip must start at least 2 minutes from now"));
    EXPECT_EQ(form.texts.value("time"), QString());
    EXPECT_FALSE(presenter->startTime());
    EXPECT_FALSE(presenter->startDateTime());
}

TEST_F(CarpoolPresenterFixture, FailedRouteClearsTheOldOne)
{
    open();
    route(12000);
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    // The failure is in the body of a reply with status 200, so the status alone would not reveal
    // it.
    server.scriptNext(directionsPath, DevReply { 200, R"({"status":"ZERO_RESULTS","routes":[]})" });
    presenter->toPlaceMark = Location(21.6, 39.2);
    presenter->fetchRoute();
    ASSERT_TRUE(waitFor([&] { return !presenter->googleLegs(); }));
    EXPECT_EQ(form.errors.constLast(), L("no_route_found"));
    EXPECT_EQ(form.texts.value("distance"), QString());
    EXPECT_EQ(form.texts.value("end"), QString());
    form.errors.clear();
    presenter->reviewTrip("A", "B", "", false);
    // Without a route there is no arrival time, which is reported as a missing date and time.
    EXPECT_EQ(form.errors, QStringList { L("select_trip_date_time") });
}

TEST_F(CarpoolPresenterFixture, AnotherCarDropsTheHeldPrice)
{
    open();
    scriptCost(QJsonObject {
        { "RealCostWithoutCommission", 40 }, { "RealCost", 46 }, { "ExpectedCost", 46 } });
    route(12000);
    ASSERT_TRUE(waitFor([&] { return presenter->tripCalculator().has_value(); }));
    // With the new price refused, the state left by the change of car can be examined: the totals
    // are blank, while the net price stays on the form and goes out with the request.
    server.scriptNext(QStringLiteral("TripCostCalculator"), DevServer::errorReply(400, 48));
    const int before = server.requestsTo(costPath).size();
    presenter->selectCar(AnyPickerItem(PickerItemModel(22, "H-1")));
    EXPECT_FALSE(presenter->tripCalculator());
    EXPECT_EQ(form.texts.value("expected"), QString());
    EXPECT_EQ(form.texts.value("seatTotal"), QString());
    EXPECT_EQ(form.texts.value("seatPrice"), QStringLiteral("40.00"));
    // costBody() should show the request for the new car, so that one must have arrived first.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(costPath).size() > before; }));
    EXPECT_EQ(costBody().value("RealCostWithoutCommission"), QJsonValue(40));
    EXPECT_EQ(costBody().value("CarCategoryId"), QJsonValue(3));
    // The server's error has to arrive before the list is cleared, or it would mix with what the
    // review reports.
    ASSERT_TRUE(waitFor([&] { return !form.errors.isEmpty(); }));
    form.errors.clear();
    presenter->reviewTrip("A", "B", "", false);
    // The net price still on the form is not enough; a review needs a finished calculation.
    EXPECT_EQ(form.errors, QStringList { L("enter_seat_price") });
}
