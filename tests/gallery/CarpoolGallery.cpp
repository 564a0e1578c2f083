/*
 * Registers pictures of the carpool screens and views at start-up. A screen entry signs a sample
 * user in and builds the screen, and an optional second step drives it once it is shown and its
 * first requests have settled. Steps that depend on a reply wait for its result with EXPECT, so a
 * timeout fails the test but still leaves a picture to look at. The route-screen shots share one
 * builder and one chain of helpers: close the chooser, then pick points or present a popup on top.
 */
#include "app/Coordinator.h"
#include "app/Screens.h"
#include "carpool/AddPassengerReservationVC.h"
#include "carpool/ChooseTripTypeVC.h"
#include "carpool/CreatCarpoolingTripVC.h"
#include "carpool/ReviewTripDetailsVC.h"
#include "carpool/TripPriceView.h"
#include "carpool/TripTypeView.h"
#include "carpool/core/AddPassengerReservationPresenter.h"
#include "carpool/core/CreatCarpoolingTripPresenter.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "devserver/DevServer.h"
#include "devserver/DevState.h"
#include "platform/AppConfig.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/NavigationController.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Latitude first, then longitude. The shots that need two points share this pair, so their routes
// have the same ends.
const Location olaya(24.6950, 46.6850);
const Location hamra(21.5560, 39.1700);

// Points the directions stand-in at the local server for the rest of the shot.
void useLocalDirections(GalleryContext& gallery)
{
    // Starts from a copy of the current settings, because setCurrent replaces the whole
    // configuration and the local API origin must survive. The test puts the saved configuration
    // back in TearDown.
    AppConfig config = AppConfig::current();
    config.set(AppConfig::mapsKey, QStringLiteral("gallery-maps-key"));
    // The port is read from the running server, so this only works once the server has started.
    config.set(AppConfig::directionsUrl,
        QStringLiteral("http://localhost:%1/__services/directions").arg(gallery.server().port()));
    AppConfig::setCurrent(config);
}

} // namespace

TAVRO_GALLERY({ "CreatCarpoolingTripVC_empty", [](GalleryContext& gallery) {
                   gallery.signIn(2, true);
                   return new CreatCarpoolingTripVC(std::nullopt);
               } });

TAVRO_GALLERY({ "CreatCarpoolingTripVC_filled",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        return new CreatCarpoolingTripVC(std::nullopt);
    },
    [](QWidget* made, GalleryContext& gallery) {
        auto* form = qobject_cast<CreatCarpoolingTripVC*>(made);
        // The presenter is checked as well, because the wait below reads it on every poll.
        if (!form || !form->presenter)
            return;
        // Set before the points are chosen, so that a route request started by the second choice
        // already goes to the local server.
        useLocalDirections(gallery);
        form->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya, Riyadh"));
        form->didChooseLocation(hamra, LocationType::dropOff, QStringLiteral("Al Hamra, Jeddah"));
        // The cost calculation arrives after the choices return. Without this wait the picture
        // could be taken before the form has it.
        EXPECT_TRUE(
            waitFor([form] { return form->presenter->tripCalculator().has_value(); }, 3000));
    } });

TAVRO_GALLERY({ "CreatCarpoolingTripVC_seats",
    [](GalleryContext& gallery) {
        gallery.signIn(2, true);
        return new CreatCarpoolingTripVC(std::nullopt);
    },
    [](QWidget* made, GalleryContext&) {
        // The field is found by its translated placeholder, looked up with the same key the form
        // is expected to use, so the search works in the English and the Arabic run alike. If no
        // field matches, nothing is tapped and the picture shows the plain form.
        for (QLineEdit* field : made->findChildren<QLineEdit*>()) {
            if (field->placeholderText() == L(QStringLiteral("seats_count_placeholder")))
                UserTaps::tap(field);
        }
    } });

// Differs from the empty form only in the user: 1 in captain mode instead of 2. There is no second
// step, so whatever appears over the form has to come up by itself.
TAVRO_GALLERY({ "CreatCarpoolingTripVC_noCarAlert", [](GalleryContext& gallery) {
                   gallery.signIn(1, true);
                   return new CreatCarpoolingTripVC(std::nullopt);
               } });

TAVRO_GALLERY({ "TripPriceView", [](GalleryContext&) { return new TripPriceView; } });

namespace {
// Puts one card near the top of a page of its own. The page asks for at least 80 + 130 + 16 = 226
// pixels of height, so the gallery gives it its natural height instead of stretching it.
QWidget* tripTypeCard(const PrebookingTripTypeEnum& type)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 80, 16, 16);
    auto* card = new TripTypeView(page);
    card->setFixedHeight(130);
    layout->addWidget(card);
    // Takes up any spare height, so the card stays at the top.
    layout->addStretch(1);
    // configure() takes no arguments, so the type has to be in place before it is called.
    card->tripType = type;
    card->configure();
    return page;
}
} // namespace

TAVRO_GALLERY({ "TripTypeView_carpooling", [](GalleryContext&) {
                   CarPoolingSearchResponse found;
                   // Two trips with different seat costs, 150 and 175, so the card is given a real
                   // range and not a single price.
                   found.lowSeatCost = 150;
                   found.highSeatCost = 175;
                   found.tripsCount = 2;
                   return tripTypeCard(PrebookingTripTypeEnum::carpooling(found));
               } });

TAVRO_GALLERY({ "TripTypeView_prebooking", [](GalleryContext&) {
                   PrebookTripModel trip;
                   trip.realCost = 420;
                   return tripTypeCard(PrebookingTripTypeEnum::prebooking(trip));
               } });

namespace {

// Accepts the screen itself or a navigation controller with the screen on top, and returns null
// for anything else. Callers must check the result.
requestCarpoolingOrPrebookingTripVC* routeScreen(QWidget* made)
{
    auto* screen = qobject_cast<requestCarpoolingOrPrebookingTripVC*>(made);
    if (!screen) {
        if (auto* nav = qobject_cast<NavigationController*>(made))
            screen = qobject_cast<requestCarpoolingOrPrebookingTripVC*>(nav->topViewController());
    }
    return screen;
}

QWidget* makeRouteScreen(GalleryContext& gallery)
{
    gallery.signIn(1, false);
    // Done before the screen is built, so the local directions address holds for its whole life.
    useLocalDirections(gallery);
    return new requestCarpoolingOrPrebookingTripVC(
        QStringLiteral("book_in_advance"), AppColors::background());
}

// The route screen with the chooser that opened by itself closed again.
requestCarpoolingOrPrebookingTripVC* quietRouteScreen(QWidget* made)
{
    requestCarpoolingOrPrebookingTripVC* screen = routeScreen(made);
    // The chooser is dismissed without animation, so the next step can present or draw at once. A
    // null screen is passed on to the caller.
    if (screen && screen->presentedViewController())
        screen->dismiss(false);
    return screen;
}

// Both points and the route between them.
void drawRoute(requestCarpoolingOrPrebookingTripVC* screen)
{
    screen->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya, Riyadh"));
    // Switched off between the two choices, so that the screen is no longer in its pickup state
    // when the drop-off arrives.
    screen->isSourceLocation = false;
    screen->didChooseLocation(hamra, LocationType::dropOff, QStringLiteral("Al Hamra, Jeddah"));
    // The legs stay null until the directions reply has been read, so a non-null pointer marks the
    // route as ready.
    EXPECT_TRUE(waitFor([screen] { return screen->googleLegs != nullptr; }, 3000));
    // The fit that follows the route half a second later (the gallery's clock stands still).
    screen->mapView->moveCamera(olaya.coordinate, hamra.coordinate, 64);
    // Lets the camera move and the redraw it causes run before the next step or the picture.
    EXPECT_TRUE(drainEvents());
}

// Builds the answer from JSON, through the same parser as a server reply. With trips it has 2
// carpools at 150 to 175 and a prebooking cost of 900; without, a count of 0, no seat costs and a
// prebooking cost of 210. JSON that does not parse into the model gives an empty one.
PrebookingAndCarboolingTripsModel searchAnswer(bool withTrips)
{
    const QByteArray json = withTrips
        ? QByteArray(R"({"CarPoolingSearchResponse":{"TripsCount":2,"LowSeatCost":150,
            "HighSeatCost":175},"PrebookingTrip":{"RealCost":900}})")
        : QByteArray(R"({"CarPoolingSearchResponse":{"TripsCount":0},
            "PrebookingTrip":{"RealCost":210}})");
    return PrebookingAndCarboolingTripsModel::fromJson(QJsonDocument::fromJson(json).object())
        .value_or(PrebookingAndCarboolingTripsModel {});
}

// The choice over the route screen, carpool chosen.
ChooseTripTypeVC* showChoice(QWidget* made, bool withTrips)
{
    requestCarpoolingOrPrebookingTripVC* screen = quietRouteScreen(made);
    if (!screen)
        return nullptr;
    // The popup gets the route screen's own request model. No points are chosen on this path, so
    // the model is as the screen created it.
    auto* popup = new ChooseTripTypeVC(searchAnswer(withTrips), screen->requestModel);
    // Over full screen keeps the route screen visible behind the popup.
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    screen->present(popup, false);
    EXPECT_TRUE(drainEvents());
    // Chosen only after the popup has been presented and its events have run, so the option view
    // is there to be selected.
    popup->selectOption(popup->carpollingView);
    return popup;
}

} // namespace

// With only the pickup chosen there is no route to wait for, so running the pending events is
// enough.
TAVRO_GALLERY({ "requestCarpoolingOrPrebookingTripVC_onePoint", makeRouteScreen,
    [](QWidget* made, GalleryContext&) {
        if (requestCarpoolingOrPrebookingTripVC* screen = quietRouteScreen(made)) {
            screen->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya, Riyadh"));
            EXPECT_TRUE(drainEvents());
        }
    } });

TAVRO_GALLERY({ "requestCarpoolingOrPrebookingTripVC_route", makeRouteScreen,
    [](QWidget* made, GalleryContext&) {
        if (requestCarpoolingOrPrebookingTripVC* screen = quietRouteScreen(made))
            drawRoute(screen);
    } });

TAVRO_GALLERY(
    { "PrebookingTripDateTimeVC", makeRouteScreen, [](QWidget* made, GalleryContext&) {
         requestCarpoolingOrPrebookingTripVC* screen = quietRouteScreen(made);
         // The step is made by a replaceable factory. If none is installed, the picture is left
         // with the route screen alone.
         if (!screen || !Screens::prebook.prebookingTripDateTime)
             return;
         // Comes before the step is made, because the step receives the request model and should
         // get it with both points chosen.
         drawRoute(screen);
         ViewController* step = Screens::prebook.prebookingTripDateTime(screen->requestModel);
         step->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
         screen->present(step, false);
         EXPECT_TRUE(drainEvents());
     } });

TAVRO_GALLERY({ "ChooseTripTypeVC_carpool", makeRouteScreen,
    [](QWidget* made, GalleryContext&) { showChoice(made, true); } });

// The same popup with a trip count of 0 and the carpool option still selected.
TAVRO_GALLERY({ "ChooseTripTypeVC_tripAlert", makeRouteScreen,
    [](QWidget* made, GalleryContext&) { showChoice(made, false); } });

TAVRO_GALLERY(
    { "ChooseTripTypeVC_tripAlertDone", makeRouteScreen, [](QWidget* made, GalleryContext&) {
         if (ChooseTripTypeVC* popup = showChoice(made, false)) {
             // Presented from the choice popup, not from the route screen, so it lies on top of
             // both.
             Coordinator::showDonePopup(DoneTypes::trip_alert_created, popup);
             EXPECT_TRUE(drainEvents());
         }
     } });

TAVRO_GALLERY(
    { "ChooseTripTypeVC_prebookingDone", makeRouteScreen, [](QWidget* made, GalleryContext&) {
         // Uses the answer with trips, unlike the trip alert shot above, so the popup underneath
         // shows carpools on offer.
         if (ChooseTripTypeVC* popup = showChoice(made, true)) {
             Coordinator::showDonePopup(DoneTypes::prebooking_trip_created_done, popup);
             EXPECT_TRUE(drainEvents());
         }
     } });

namespace {

// Captain Fahad's carpool of tomorrow morning, as the trip details hand it over.
QWidget* makeAddPassenger(GalleryContext& gallery)
{
    gallery.signIn(2, true);
    TripDetailsCodableModel trip;
    // Read from the server's sample data, so the form and later requests agree on the trip. If
    // trip 3001 is absent or does not parse, the form opens with an empty trip.
    if (const std::optional<QJsonObject> seeded = gallery.server().state().trips.trip(3001))
        trip = TripDetailsCodableModel::fromJson(*seeded).value_or(TripDetailsCodableModel {});
    return new AddPassengerReservationVC(trip);
}

// Runs a whole search: enter the number, search, wait for the reservation part to appear, then add
// one seat. The seat comes last because its controls belong to the part that the reply reveals.
void searchPassenger(QWidget* made, const QString& phone)
{
    auto* form = qobject_cast<AddPassengerReservationVC*>(made);
    // When the widget is a navigation controller, its top screen replaces the result of the first
    // cast, which is null in that case.
    if (auto* nav = qobject_cast<NavigationController*>(made))
        form = qobject_cast<AddPassengerReservationVC*>(nav->topViewController());
    if (!form || !form->presenter)
        return;
    form->phoneView->phoneTextField->setText(phone);
    form->searchByPhone();
    EXPECT_TRUE(waitFor([form] { return form->reservationStackView->isVisible(); }, 3000));
    form->increaseSeats();
    EXPECT_TRUE(drainEvents());
}

} // namespace

TAVRO_GALLERY({ "AddPassengerReservationVC_search", makeAddPassenger });

// This shot and the next differ only in the number searched. Both wait for the reservation part,
// so it has to appear for a known and for a new passenger.
TAVRO_GALLERY({ "AddPassengerReservationVC_found", makeAddPassenger,
    [](QWidget* made, GalleryContext&) { searchPassenger(made, QStringLiteral("0501234567")); } });

TAVRO_GALLERY({ "AddPassengerReservationVC_new", makeAddPassenger,
    [](QWidget* made, GalleryContext&) { searchPassenger(made, QStringLiteral("0561234567")); } });

TAVRO_GALLERY(
    { "ReviewTripDetailsVC", [](GalleryContext& gallery) {
         gallery.signIn(2, true);
         // Written out here and not taken from the server, so the picture does not change with the
         // sample trips. The car's names come in both languages for the English and the Arabic
         // run.
         const QJsonObject trip {
             { "FromCaption", "Olaya, Riyadh" },
             { "ToCaption", "Al Hamra, Jeddah" },
             { "StartDateTime", "2027-01-01T04:00:00" },
             { "AvailableSeat", 3 },
             { "Description", "Non-stop, one short break" },
             { "TripCar",
                 QJsonObject { { "CarId", 12 }, { "CarCategoryName", "Economy" },
                     { "CarCategoryNameLT", QStringLiteral("اقتصادي") },
                     { "CarModelName", "Camry" }, { "CarModelNameLT", QStringLiteral("كامري") },
                     { "CarColorName", "White" }, { "CarColorNameLT", QStringLiteral("أبيض") },
                     { "CarPlateNumber", "ABC 1234" } } },
             { "TripCostCalculatorResponse",
                 QJsonObject { { "RealCost", 150.0 }, { "ExpectedDistance", 950.0 } } },
         };
         // A trip that fails to parse becomes an empty one, so the screen is still drawn.
         return new ReviewTripDetailsVC(
             TripDetailsCodableModel::fromJson(trip).value_or(TripDetailsCodableModel {}));
     } });
