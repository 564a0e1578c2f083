/*
 * Drives the app's own screens with simulated taps against a development server, through one
 * carpool from publishing to booking. Account 2 publishes the trip and reserves a seat on it for a
 * passenger he enters himself; after a relaunch, account 1 finds the same trip by route search and
 * books another seat. The publishing helper hands back the new trip's id, and the test body uses
 * that id to pick the trip out of the server's state, the captain's list and the search results.
 * Both halves share one server, so what the first leaves behind is the baseline of the second.
 */
#include "tests/app/MapPickerSteps.h"
#include "tests/app/RouteSearchRoad.h"

#include "carpool/AddPassengerReservationVC.h"
#include "carpool/CarpoolingView.h"
#include "carpool/CreatCarpoolingTripVC.h"
#include "carpool/ReviewTripDetailsVC.h"
#include "devserver/DevTrips.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/uikit/ImageAssets.h"
#include "rides/DriverHomeVC.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/FakeLocationBackend.h"
#include "trips/PassengerTripTableViewCell.h"
#include "trips/PassengersView.h"
#include "trips/TripCarView.h"
#include "trips/TripInfoView.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/ChooseDatePopup.h"
#include "ui/ChooseTimePopup.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/DesignableUITextField.h"
#include "ui/DonePopupVC.h"
#include "ui/GenderView.h"
#include "ui/ImageView.h"
#include "ui/PhoneView.h"

#include <QLabel>

// A captain publishes a carpool trip from his home, its drop-off chosen on the map; after
// a relaunch as a passenger, the route search finds it and a seat is booked on it.
namespace {

// Al Hamra, Jeddah.
const Location hamra(21.5220, 39.1650);

// The helpers report through a bool or an optional because fatal gtest assertions compile only in
// functions returning void. They record what went wrong with EXPECT, return early where going on
// is pointless, and leave the stopping to the ASSERT in the test body.
struct CarpoolRoadTest : RouteSearchRoad {
    // The captain's phone finds its position; the passenger's gives none.
    std::optional<FakeLocationBackend> backend;

    void SetUp() override
    {
        // The base fixture comes first, then the backend. The permission is set here, before any
        // home is launched, so the app starts with location already granted.
        RouteSearchRoad::SetUp();
        backend.emplace();
        backend->status = LocationBackend::authorizedWhenInUse;
    }

    // The drop-off: the sheet's "Choose on the map" row, then the map picker at the
    // captain's position, confirmed once its address has come.
    bool chooseDropOffOnTheMap(CreatCarpoolingTripVC* form)
    {
        if (!UserTaps::tap(form->endLocationTextField) || !waitForTop<ChooseLocationPopup>())
            return false;
        ChooseLocationPopup* sheet = shown<ChooseLocationPopup>();
        const QString mapRow = L("select_address_from_map");
        // The sheet can be on top before its table has rows. A null centre means the row is not
        // there yet, so the tap waits for it.
        if (!waitFor([&] { return !UserTaps::rowCentre(sheet->moreTableView(), mapRow).isNull(); })
            || !UserTaps::tapRow(sheet->moreTableView(), mapRow))
            return false;
        if (!waitForTop<AddTripMapViewController>())
            return false;
        AddTripMapViewController* picker = shown<AddTripMapViewController>();
        // The point under the mark once the map has come to the captain.
        const bool confirmed = confirmMapPoint(
            picker, clock,
            [&] {
                // The picker may have no point yet, so the optional is tested before it is read. A
                // point near the delivered position is enough; an exact match is not asked of the
                // map.
                const std::optional<Location>& point = picker->addressPoint();
                return point && point->coordinate.distanceTo(hamra.coordinate) < 200;
            },
            [&] { backend->deliver({ hamra }); });
        // ADD_FAILURE records the picker's state without leaving the function. The return below
        // then yields false at once, since its wait is skipped when the point was not confirmed.
        if (!confirmed) {
            const std::optional<Location>& point = picker->addressPoint();
            ADD_FAILURE() << "the map point: "
                          << (point ? point->coordinate.toString().toStdString() : "none")
                          << ", address " << picker->addressLabel()->text().toStdString()
                          << ", done " << picker->doneButton()->isEnabled() << ", managers running "
                          << backend->running.size() << banners();
        }
        // Both conditions are needed: the form can be back on top before the chosen address has
        // reached its field.
        return confirmed && waitFor([&] {
            return top() == form && !form->endLocationTextField->text().isEmpty();
        });
    }

    // The captain's carpool form, filled from his home; the trip is reviewed and published.
    std::optional<qint64> publishCarpool()
    {
        QWidget* title = nullptr;
        // The assignment inside the lambda is also its result, so the wait ends with the first
        // label found. On a timeout the title stays null, the loop below does not run and the box
        // is reported missing.
        EXPECT_TRUE(waitFor([&] {
            return (title = UserTaps::findByText(top(), L("create_car_pooling_trip_title")));
        }));
        CarpoolingView* box = nullptr;
        // The text belongs to a label inside the box, so the search climbs the parents until one
        // casts to the box type or the parents run out.
        for (QWidget* w = title; w && !box; w = w->parentWidget())
            box = qobject_cast<CarpoolingView*>(w);
        EXPECT_TRUE(box) << "the home's carpool box";
        if (!box || !UserTaps::tap(box) || !waitForTop<CreatCarpoolingTripVC>())
            return std::nullopt;
        CreatCarpoolingTripVC* form = shown<CreatCarpoolingTripVC>();
        // No step here types the car; the form fills it by itself, and the helper waits for that
        // before going on.
        EXPECT_TRUE(waitFor([&] { return !form->carTextField->text().isEmpty(); }));

        // The pickup from the place search, the drop-off on the map.
        EXPECT_TRUE(UserTaps::tap(form->startLocationTextField));
        EXPECT_TRUE(searchPlace(QStringLiteral("Olaya"))) << banners();
        EXPECT_TRUE(waitFor(
            [&] { return top() == form && !form->startLocationTextField->text().isEmpty(); }));
        EXPECT_TRUE(chooseDropOffOnTheMap(form));

        // Three seats from the seat picker.
        EXPECT_TRUE(UserTaps::tap(form->seatsTextField));
        EXPECT_TRUE(waitFor([&] { return form->presentedViewController(); }));
        // The search for "3" is confined to the presented picker, so a 3 elsewhere on the form
        // cannot be tapped by mistake.
        if (ViewController* seats = form->presentedViewController()) {
            EXPECT_TRUE(waitFor([&] { return UserTaps::findByText(seats, "3"); }));
            EXPECT_TRUE(UserTaps::tapRowIn(seats, "3"));
            EXPECT_TRUE(UserTaps::tapText(seats, L("ok")));
        }
        EXPECT_TRUE(waitFor([&] { return top() == form && form->seatsTextField->text() == "3"; }));

        // Tomorrow, at the time the picker shows.
        EXPECT_TRUE(UserTaps::tap(form->startDateTextField));
        EXPECT_TRUE(waitForTop<ChooseDatePopup>());
        if (ChooseDatePopup* date = shown<ChooseDatePopup>()) {
            EXPECT_TRUE(chooseTomorrow(date->datePickerView())) << banners();
            EXPECT_TRUE(UserTaps::tap(date->confirmButton()));
        }
        // Each popup must be gone before the next field is tapped, or the tap would meet the popup
        // instead of the form.
        EXPECT_TRUE(waitFor([&] { return top() == form; }));
        EXPECT_TRUE(UserTaps::tap(form->startTimeTextField));
        EXPECT_TRUE(waitForTop<ChooseTimePopup>());
        if (ChooseTimePopup* time = shown<ChooseTimePopup>()) {
            EXPECT_TRUE(UserTaps::tap(time->confirmButton()));
        }
        EXPECT_TRUE(waitFor([&] { return top() == form; }));
        // The total is not typed either. It appears as a result of the earlier choices, so the
        // wait shows that they have been taken in before the trip is created.
        EXPECT_TRUE(
            waitFor([&] { return !form->seatTotalPriceTextField->textField->text().isEmpty(); }));

        // Down to the button with the wheel.
        if (auto* scroll = form->findChild<QScrollArea*>()) {
            EXPECT_TRUE(wheelTo(scroll, form->createTripButton));
        }
        if (!UserTaps::tap(form->createTripButton) || !waitForTop<ReviewTripDetailsVC>())
            return std::nullopt;

        // The review shows the car category's picture on both cards.
        ReviewTripDetailsVC* review = shown<ReviewTripDetailsVC>();
        // QImage compares pixels, so each wait ends when the label stops showing the bundled
        // picture drawn at this same size.
        const QImage placeholder = ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }).toImage();
        for (QLabel* image :
            { review->tripInfoView->carImageView, review->tripCarView->carImageView })
            EXPECT_TRUE(waitFor([&] { return image->pixmap().toImage() != placeholder; }));

        // Counting from a baseline keeps requests made earlier out of the check: exactly one more
        // must follow the confirmation.
        const int before = count("AddTrip");
        // The confirm button stays in reach under the scrolling cards.
        if (!UserTaps::tapText(review, L("confirm_trip_creation"))
            || !waitFor([&] { return qobject_cast<DonePopupVC*>(top()); }))
            return std::nullopt;
        EXPECT_EQ(count("AddTrip"), before + 1);
        if (!UserTaps::tap(qobject_cast<DonePopupVC*>(top())->backButton()))
            return std::nullopt;
        EXPECT_TRUE(waitFor([&] {
            return homeStack->viewControllers().size() == 1
                && top() == homeStack->topViewController();
        })) << "back on the home";
        // The screens do not give the id, so it is read from the server as the highest TripId
        // among this driver's trips of this type. With matching ids 4, 9 and 7 the result is 9.
        // This relies on newer trips getting higher ids; zero means none matched and becomes an
        // empty result.
        qint64 newest = 0;
        for (const QJsonObject& trip : server.state().trips.all()) {
            if (trip.value("TripTypeId").toInteger() == 1
                && trip.value("Driver").toObject().value("Id").toInteger() == 2)
                newest = std::max(newest, trip.value("TripId").toInteger());
        }
        if (!newest)
            return std::nullopt;
        return newest;
    }
};

} // namespace

TEST_F(CarpoolRoadTest, ACaptainPublishesACarpoolAndAPassengerFindsAndBooksASeat)
{
    // The profile and the session are set before the launch, so the home starts with both in
    // place.
    server.state().accounts.updateProfile(2, QJsonObject { { "AcceptOfferTrips", false } });
    signIn(2, UserType::captain);
    launchHome();
    EXPECT_TRUE(waitFor([&] { return pushClients >= 1; }));
    // He is in Al Hamra, where his trip is to end.
    backend->deliver({ hamra });
    ASSERT_TRUE(waitForTop<DriverHomeVC>());

    const std::optional<qint64> published = publishCarpool();
    ASSERT_TRUE(published);
    // This is a copy taken now. Later changes to the trip do not show in it, which is why the trip
    // is fetched again further down.
    const QJsonObject stored = *server.state().trips.trip(*published);
    // The tolerance is in degrees: a latitude from about 21.512 to 21.532 passes.
    EXPECT_NEAR(stored.value("ToLatitude").toDouble(), hamra.coordinate.latitude(), 0.01);
    EXPECT_NEAR(stored.value("ToLongitude").toDouble(), hamra.coordinate.longitude(), 0.01);
    // His payment details add up: the commission is what the seat costs above his net.
    const QJsonObject cost = stored.value("TripCostCalculatorResponse").toObject();
    // A commission of zero would let the sum below hold trivially when cost and net are equal.
    EXPECT_GT(cost.value("AppPercentageValue").toDouble(), 0.0);
    // The margin lets the amounts differ by one hundredth and a little floating-point error: for a
    // cost of 23.00 and a net of 20.00, a commission of 3.01 passes and 3.02 fails.
    EXPECT_NEAR(cost.value("AppPercentageValue").toDouble(),
        cost.value("RealCost").toDouble() - cost.value("RealCostWithoutCommission").toDouble(),
        0.011);

    // He adds a passenger himself from the trip in his trips tab: an impatient double tap
    // sends one reservation, and the form closes on the trip, which lists her.
    ASSERT_TRUE(UserTaps::tapText(delegate->window, L("trips_tab")));
    PassengerTripsVC* trips = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The window may hold hidden lists too, so only one that is visible and already has rows
        // is accepted.
        for (PassengerTripsVC* list : delegate->window->findChildren<PassengerTripsVC*>()) {
            if (list->isVisible() && list->presenter->rowCount() > 0)
                trips = list;
        }
        return trips;
    }));
    ASSERT_TRUE(tapTripRow(trips, *published));
    ASSERT_TRUE(waitForTop<TripDetailsVC>());
    TripDetailsVC* own = shown<TripDetailsVC>();
    // Both of its cards show the car category's picture.
    const QImage placeholder = ImageAssets::pixmap(QStringLiteral("car"), { 40, 40 }).toImage();
    for (QLabel* image : { own->tripInfoView->carImageView, own->tripCarView->carImageView })
        EXPECT_TRUE(waitFor([&] { return image->pixmap().toImage() != placeholder; }))
            << "the trip's car picture";
    ASSERT_TRUE(waitFor([&] { return own->addPassengerButton->isVisible(); }));
    ASSERT_TRUE(wheelTo(own->scrollView, own->addPassengerButton));
    ASSERT_TRUE(UserTaps::tap(own->addPassengerButton));
    ASSERT_TRUE(waitForTop<AddPassengerReservationVC>());
    AddPassengerReservationVC* form = shown<AddPassengerReservationVC>();
    ASSERT_TRUE(type(form->phoneView->phoneTextField, QStringLiteral("0567654321")));
    ASSERT_TRUE(UserTaps::tap(form->searchButton));
    // The name and gender are entered only once the search has revealed the reservation part of
    // the form.
    ASSERT_TRUE(waitFor([&] { return form->reservationStackView->isVisible(); }));
    ASSERT_TRUE(type(form->nameTextField, QStringLiteral("Noura")));
    ASSERT_TRUE(UserTaps::tap(form->genderView->femaleButton));
    const int reservationsBefore = count("AddReservationForNewUser");
    QWidget* window = form->window();
    // The click goes to the native window, so the button's centre is translated into window
    // coordinates first.
    const QPoint button
        = form->reservationButton->mapTo(window, form->reservationButton->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(waitFor([&] { return top() == own; })) << "the form closes on the trip";
    EXPECT_EQ(own->navigationController()->navigationBar()->appearance().backgroundColor,
        NavigationBar::standardAppearance().backgroundColor)
        << "the details keep the bar's shared look after the form";
    // A second reservation could still be on its way when the form closes. Only after the server
    // is idle does the count prove that the double tap sent just one.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(count("AddReservationForNewUser"), reservationsBefore + 1);
    EXPECT_TRUE(waitFor([&] { return UserTaps::findByText(own->passengersView, "Noura"); }));
    // Read after the captain's own reservation, so that seat does not count against the next
    // booking: if 2 are free here, 1 must be free at the end.
    const qint64 seatsBefore
        = server.state().trips.trip(*published)->value("AvailableSeat").toInteger();

    // Later, the passenger's phone, which gives no position.
    signIn(1, UserType::passenger);
    // The shared location helper is reset before the backend is destroyed, so it does not carry
    // the captain's session over into the passenger's.
    relaunch([&] {
        LocationManagerHelper::shared().reset();
        backend.reset();
    });
    EXPECT_TRUE(waitFor([&] { return pushClients >= 2; }));
    ChooseTripTypeVC* choice
        = searchRoute(QStringLiteral("Home"), QStringLiteral("Hamra"), QStringLiteral("Economy"));
    ASSERT_TRUE(choice);
    // A screen reader reads each option and presses the carpool one as a tap does.
    {
        // The book button is the witness here: disabled while nothing is chosen, enabled once the
        // accessible press has selected the option.
        QAccessibleInterface* carpool
            = QAccessible::queryAccessibleInterface(choice->carpollingView);
        ASSERT_TRUE(carpool);
        EXPECT_EQ(carpool->role(), QAccessible::Button);
        EXPECT_FALSE(carpool->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(choice->bookButton->isEnabled());
        EXPECT_TRUE(AccessibleTree::press(carpool));
        EXPECT_TRUE(choice->bookButton->isEnabled());
    }
    // The option is already selected by the press above; a tap on it must leave the booking
    // possible.
    ASSERT_TRUE(UserTaps::tap(choice->carpollingView));
    ASSERT_TRUE(UserTaps::tap(choice->bookButton));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<PassengerTripsVC*>(top()); }));
    PassengerTripsVC* carpools = qobject_cast<PassengerTripsVC*>(top());
    ASSERT_TRUE(waitFor([&] {
        for (const CarpoolingTripItem& row : carpools->presenter->carpoolingTrips) {
            if (row.id == *published)
                return true;
        }
        return false;
    })) << "the published trip is found: "
        << server.requestsTo(QStringLiteral("/api/findTrip")).last().body.toStdString();
    // Its row shows the car category's picture.
    int publishedRow = -1;
    // The row is looked up by id because other trips may be listed before it. The wait above has
    // shown that it is present.
    for (int i = 0; i < carpools->presenter->carpoolingTrips.size(); ++i) {
        if (carpools->presenter->carpoolingTrips.at(i).id == *published)
            publishedRow = i;
    }
    EXPECT_TRUE(waitFor([&] {
        // The cell is fetched anew on each try, and may be null while the row has none, so no
        // pointer is kept between tries.
        PassengerTripTableViewCell* cell = carpools->cellAt(publishedRow);
        return cell && !cell->carImageView->image().isNull();
    })) << "the row's car picture";
    ASSERT_TRUE(bookSeat(carpools, *published));
    const QJsonObject booked = *server.state().trips.trip(*published);
    EXPECT_TRUE(DevTrips::reservationOf(booked, 1).has_value());
    EXPECT_EQ(booked.value("AvailableSeat").toInteger(), seatsBefore - 1);
}
