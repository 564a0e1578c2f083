/*
 * Opens the ride request screen in the three ways it supports, from a position, a link or a
 * pending trip, or with none of them, and follows it up to the posted offer. Two chosen points
 * lead to a directions request, its reply fills the request model and draws the line, and the fare
 * picker opens after a delay on the test clock. Confirming posts the offer and brings up the
 * driver search. Replies are scripted before the step that asks for them, and time moves only when
 * a test advances the clock or sets it.
 */
#include "rides/RequestUberTripVC.h"
#include "cars/PickCarPopupVC.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/uikit/Animations.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "rides/RouteLine.h"
#include "rides/SearchDriverPopupVC.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {

struct RequestUberTripVCTest : RideScreenFixture {
    // The navigation stack holds the screen and may delete it, so the tests keep only a guarded
    // pointer.
    QPointer<RequestUberTripVC> screen;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        storeSession(1, UserType::passenger);
        // A fixed UTC start makes the expected time strings exact: the tests below count on from
        // 10:00:00.
        clock.setCurrentDateTime(QDateTime(QDate(2026, 12, 31), QTime(10, 0, 0), Qt::UTC));
    }
    void TearDown() override
    {
        // The banner queue is shared by the whole process, so a banner left here would show up in
        // the next test.
        BannerQueue::shared().clear();
        RideScreenFixture::TearDown();
    }

    void open(const std::optional<TripDetailsCodableModel>& trip,
        const std::optional<PrivateTripModel>& link, const std::optional<Location>& position)
    {
        screen = new RequestUberTripVC(trip, link, position);
        push(screen);
    }

    // Both points chosen through the chooser, on a route of the given length.
    void chooseBoth(double metres, double seconds)
    {
        // The directions request starts as soon as the second point is set, so its reply has to be
        // waiting before that.
        server.scriptNext(directionsPath, DevReply { 200, directions(metres, seconds) });
        screen->didChooseLocation(olaya, LocationType::pickup, "Olaya");
        screen->didChooseLocation(malqa, LocationType::dropOff, "Malqa");
        ASSERT_TRUE(waitFor([&] { return screen->googleLegs.has_value(); }));
        settle();
    }

    // Null while no banner shows, which lets waitFor use it as a condition.
    static MessageBannerView* banner() { return BannerQueue::shared().current(); }
};

TEST_F(RequestUberTripVCTest, OpenedWithAPositionMarksItNamesItAndAsksForTheDropOff)
{
    open(std::nullopt, std::nullopt, olaya);
    EXPECT_EQ(screen->title(), L(QStringLiteral("Request Ride")));
    ASSERT_TRUE(screen->sourceMarker);
    EXPECT_EQ(screen->sourceMarker->position(), olaya.coordinate);
    EXPECT_FALSE(screen->nextButton->isEnabled());
    // The position comes without an address; the name is looked up by a request, so the field is
    // still empty for a while.
    ASSERT_TRUE(waitFor([&] { return !screen->sourceLocationTextField->text().isEmpty(); }));
    EXPECT_EQ(requestCountUnder(mapboxPrefix), 1);
    EXPECT_TRUE(screen->sourceLocationTextField->text().contains(QStringLiteral(", ")));
    // The looked-up name goes into the model as well as the field, so the offer carries what the
    // passenger sees.
    EXPECT_EQ(screen->requestModel->fromCaption, screen->sourceLocationTextField->text());
    EXPECT_EQ(screen->requestModel->userLocationLat, olaya.coordinate.latitude());
    ASSERT_TRUE(
        waitFor([&] { return screen->mapView->camera().zoom == RequestUberTripVC::pointZoom; }));
    // The drop-off chooser opens by itself.
    EXPECT_TRUE(screen->presentedViewController());
    EXPECT_FALSE(screen->isSourceLocation);
    // One point alone must not ask for a route.
    EXPECT_EQ(requestCount(directionsPath), 0);
}

// An address longer than its field shows its start, the district, in either field.
TEST_F(RequestUberTripVCTest, ALongAddressShowsFromItsStart)
{
    open(std::nullopt, std::nullopt, std::nullopt);
    // With no input the pickup chooser opens by itself. It is closed here so that the points can
    // be handed straight to the screen.
    screen->presentedViewController()->dismiss(false);
    settle();
    const QString address = QStringLiteral(
        "العليا, الرياض، منطقة الرياض، المملكة العربية السعودية، طريق الملك فهد، مبنى ١٢");
    screen->didChooseLocation(olaya, LocationType::pickup, address);
    screen->didChooseLocation(malqa, LocationType::dropOff, address);
    for (QLineEdit* field :
        { screen->sourceLocationTextField, screen->destinationLocationTextField }) {
        EXPECT_EQ(field->text(), address);
        // QLineEdit scrolls to keep its cursor in view and setText leaves the cursor at the end,
        // so without moving it to 0 a long address would show its tail.
        EXPECT_EQ(field->cursorPosition(), 0);
    }
}

TEST_F(RequestUberTripVCTest, OpenedWithNothingOpensThePickupChooserOnce)
{
    open(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(screen->presentedViewController());
    EXPECT_TRUE(screen->isSourceLocation);
    EXPECT_TRUE(screen->isOpenedBefore);
    screen->presentedViewController()->dismiss(false);
    settle();
    // Pushing and popping another screen makes this one appear a second time, and the chooser must
    // not come back with it.
    auto* other = new ViewController;
    navigation->pushViewController(other, false);
    navigation->popViewController(false);
    settle();
    EXPECT_FALSE(screen->presentedViewController());

    // A press on the drop-off field opens its chooser.
    ASSERT_TRUE(UserTaps::tap(screen->destinationLocationTextField));
    EXPECT_TRUE(screen->presentedViewController());
    // The flag tells which of the two points the open chooser will set, so it has to change along
    // with the pressed field.
    EXPECT_FALSE(screen->isSourceLocation);
}

TEST_F(RequestUberTripVCTest, ARouteDrawsItsLineEnablesNextAndOpensThePickerLater)
{
    open(std::nullopt, std::nullopt, std::nullopt);
    screen->presentedViewController()->dismiss(false);
    settle();
    chooseBoth(8200, 900);
    // Two points were chosen, but the first had no partner yet, so only the second led to a
    // request.
    EXPECT_EQ(requestCount(directionsPath), 1);
    ASSERT_TRUE(screen->oldPolyLine);
    EXPECT_EQ(screen->oldPolyLine->strokeColor(), RequestUberTripVC::enabledColour);
    EXPECT_DOUBLE_EQ(screen->oldPolyLine->strokeWidth(), 3);
    EXPECT_TRUE(screen->nextButton->isEnabled());
    ASSERT_TRUE(screen->destinationMarker);
    EXPECT_EQ(screen->destinationLocationTextField->text(), QStringLiteral("Malqa"));
    // The route alone does not bring the picker up; it waits for the delay, which passes only when
    // the clock is advanced.
    EXPECT_FALSE(qobject_cast<PickCarPopupVC*>(screen->presentedViewController()));
    clock.advance(RequestUberTripVC::pickerDelayMs);
    settle();
    auto* picker = qobject_cast<PickCarPopupVC*>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    // Both screens hold the same model object, not equal copies, so a fare chosen in the picker is
    // already in the request.
    EXPECT_EQ(picker->presenter->model, screen->requestModel);
}

TEST_F(RequestUberTripVCTest, PointsTooCloseOrWithoutARouteShowTheirBanner)
{
    open(std::nullopt, std::nullopt, std::nullopt);
    screen->presentedViewController()->dismiss(false);
    settle();
    screen->didChooseLocation(olaya, LocationType::pickup, "Olaya");
    // Close enough to the pickup to be refused before any directions request is made.
    screen->didChooseLocation(Location(24.69509, 46.6850), LocationType::dropOff, "Next door");
    settle();
    ASSERT_TRUE(waitFor([] { return banner() != nullptr; }));
    EXPECT_EQ(banner()->theme(), ToastTheme::error);
    EXPECT_EQ(banner()->title(), L(QStringLiteral("Error")));
    EXPECT_EQ(banner()->body(), L(QStringLiteral("min_distance_error")));
    EXPECT_FALSE(screen->nextButton->isEnabled());
    EXPECT_EQ(requestCount(directionsPath), 0);
    // Cleared so that the next wait cannot be satisfied by this old banner.
    BannerQueue::shared().clear();

    // A status of 200 with an empty route list is not a failure of the request, so it shows as a
    // note and not as an error.
    server.scriptNext(directionsPath, DevReply { 200, R"({"status":"ZERO_RESULTS","routes":[]})" });
    // The new drop-off replaces the refused one while the pickup stays, so this single call
    // completes the pair again.
    screen->didChooseLocation(malqa, LocationType::dropOff, "Malqa");
    ASSERT_TRUE(waitFor([] { return banner() != nullptr; }));
    EXPECT_EQ(banner()->theme(), ToastTheme::info);
    EXPECT_EQ(banner()->title(), L(QStringLiteral("Note")));
    EXPECT_EQ(banner()->body(), L(QStringLiteral("no_route_found")));
    EXPECT_FALSE(screen->nextButton->isEnabled());
}

TEST_F(RequestUberTripVCTest, TheRouteFillsDistanceDurationAndTimes)
{
    // The lengths lie on both sides of the rounding limit: 2499 m is 2.499 km and becomes 2, 2500
    // m is 2.5 km and becomes 3.
    const struct {
        double metres;
        double kilometres;
    } rows[] = { { 2499, 2 }, { 2500, 3 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.metres);
        open(std::nullopt, std::nullopt, std::nullopt);
        screen->presentedViewController()->dismiss(false);
        settle();
        chooseBoth(row.metres, 754.9);
        EXPECT_EQ(screen->requestModel->distance, row.kilometres);
        EXPECT_EQ(screen->requestModel->duration, 754.9);
        EXPECT_EQ(screen->requestModel->startDateTimeString, QStringLiteral("2026-12-31T10:00:00"));
        // 754.9 seconds are 12 minutes and 34.9 seconds. The end time drops the fraction and reads
        // 10:12:34, while the duration in the model keeps it.
        EXPECT_EQ(screen->requestModel->endDateTime, QStringLiteral("2026-12-31T10:12:34"));
        // Takes the screen off the stack so that the second row starts from the home screen again.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(RequestUberTripVCTest, TheOfferStartsThirtySecondsAfterTheLastFillFromTheRoute)
{
    open(std::nullopt, std::nullopt, std::nullopt);
    screen->presentedViewController()->dismiss(false);
    settle();
    chooseBoth(8200, 900);
    // The passenger takes five minutes over the fares; confirming fills the request again.
    clock.advance(5 * 60 * 1000);
    // The five minutes also cover the picker's own delay, so it is up by now.
    ASSERT_TRUE(qobject_cast<PickCarPopupVC*>(screen->presentedViewController()));
    // Stands in for choosing a row in the picker, which would write the category into this same
    // model.
    screen->requestModel->carCategoryId = 2;
    // The offer's reply comes back while the fare picker still slides away: the driver
    // search opens all the same.
    Animations::setInstant(false);
    screen->didConfirmTrip(screen->requestModel);
    ASSERT_TRUE(waitFor([&] { return requestCount(QStringLiteral("/api/AddOfferTrip")) == 1; }));
    // The result is kept and checked later, so that animations are instant again before anything
    // is expected.
    const bool searching = waitFor(
        [&] { return qobject_cast<SearchDriverPopupVC*>(screen->presentedViewController()); });
    Animations::setInstant(true);
    EXPECT_TRUE(searching);
    const QJsonObject body = QJsonDocument::fromJson(
        server.requestsTo(QStringLiteral("/api/AddOfferTrip")).last().body)
                                 .object();
    // Confirmed at 10:05:00, so the offer starts at 10:05:30 and, 900 seconds later, ends at
    // 10:20:30. Times left over from the first fill at 10:00:00 would already lie in the past.
    EXPECT_EQ(body.value("StartDateTime").toString(), QStringLiteral("2026-12-31T10:05:30"));
    EXPECT_EQ(body.value("EndDateTime").toString(), QStringLiteral("2026-12-31T10:20:30"));
    EXPECT_EQ(body.value("DurationInSeconds").toInteger(), 900);
}

TEST_F(RequestUberTripVCTest, ALinkPrefillAppliesOnce)
{
    PrivateTripModel link;
    link.sourceLat = olaya.coordinate.latitude();
    link.sourceLang = olaya.coordinate.longitude();
    link.destinationLat = malqa.coordinate.latitude();
    link.destinationLang = malqa.coordinate.longitude();
    link.sourceCaption = QStringLiteral("Olaya");
    link.destinationCaption = QStringLiteral("Malqa");
    link.consumerId = 12;
    // The link brings both points, so opening the screen asks for the route at once and the reply
    // must be scripted first.
    server.scriptNext(directionsPath, DevReply { 200, directions(9000, 800) });
    open(std::nullopt, link, std::nullopt);
    EXPECT_EQ(screen->requestModel->consumerId, 12);
    EXPECT_EQ(screen->sourceLocationTextField->text(), QStringLiteral("Olaya"));
    EXPECT_EQ(screen->destinationLocationTextField->text(), QStringLiteral("Malqa"));
    ASSERT_TRUE(screen->sourceMarker && screen->destinationMarker);
    EXPECT_EQ(screen->destinationMarker->position(), malqa.coordinate);
    ASSERT_TRUE(waitFor([&] { return screen->googleLegs.has_value(); }));
    EXPECT_EQ(requestCount(directionsPath), 1);
    // The link is used up when it is applied, which keeps a later appearance from applying it
    // again; prefilledTrip still reports it.
    EXPECT_FALSE(screen->privateTrip.has_value());
    EXPECT_TRUE(screen->prefilledTrip().has_value());

    // Another appearance leaves the route as it is.
    auto* other = new ViewController;
    navigation->pushViewController(other, false);
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(requestCount(directionsPath), 1);
}

TEST_F(RequestUberTripVCTest, APendingOfferReopensTheSearchAndCancelSendsOnlyWithItsId)
{
    // A real offer is posted first, so that the cancel below has a trip on the server to act on.
    const qint64 tripId = postOffer();
    ASSERT_GT(tripId, 0);
    open(tripRecord(tripId), std::nullopt, std::nullopt);
    // The record of a pending offer is enough for the screen to open the search by itself, with no
    // picker and no new offer.
    auto* search = qobject_cast<SearchDriverPopupVC*>(screen->presentedViewController());
    ASSERT_TRUE(search);
    EXPECT_TRUE(screen->destinationMarker);
    ASSERT_TRUE(UserTaps::tap(search->cancelButton));
    ASSERT_TRUE(
        waitFor([&] { return requestCount(QStringLiteral("/api/CancelMyOfferTrip")) == 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("/api/CancelMyOfferTrip")).queryItemValue("OfferTripId"),
        QString::number(tripId));
    settle();
    EXPECT_FALSE(screen->presentedViewController());

    // Without a trip id nothing is sent.
    screen->presenter->trip->tripId.reset();
    // Called directly because the popup with the cancel button is already closed.
    screen->cancelSearch();
    settle();
    // The count still includes the cancel from the tap above, so 1 means that nothing was added.
    EXPECT_EQ(requestCount(QStringLiteral("/api/CancelMyOfferTrip")), 1);
}

} // namespace
