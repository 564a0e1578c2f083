/*
 * Exercises the screen on which a passenger picks the two ends of a ride, from the chooser that
 * opens by itself to the date step that follows a found route. Once both points are chosen the
 * screen asks for directions, and the scripted reply either draws a line and fills the request
 * model or brings a banner and greys the next button. The date step opens by itself after a delay
 * that the test clock drives, and notifications from the end of the flow close it again. The
 * fixture puts a plain controller in place of that step and records the request it was given.
 * Tests that open several screens drop the window between rounds.
 */
#include "app/Helper.h"
#include "app/Screens.h"
#include "app/core/AppNotificationNames.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "platform/MapsSdkKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/mapview/Polyline.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct RouteRequestScreenTest : RouteSearchFixture {
    // The window's controllers own the screen, so this pointer turns null when the screen goes and
    // cannot dangle.
    QPointer<requestCarpoolingOrPrebookingTripVC> screen;
    // The date steps asked for, with the request each was given.
    QList<std::shared_ptr<PreboookingRequestModel>> steps;

    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        // The factory is shared by the whole program and this lambda holds the fixture, so
        // TearDown has to empty it before the fixture is gone.
        Screens::prebook.prebookingTripDateTime
            = [this](const std::shared_ptr<PreboookingRequestModel>& model) {
                  steps.append(model);
                  auto* step = new ViewController;
                  step->setObjectName(QStringLiteral("dateStep"));
                  return step;
              };
    }
    void TearDown() override
    {
        Screens::prebook.prebookingTripDateTime = {};
        RouteSearchFixture::TearDown();
    }

    void open()
    {
        screen = new requestCarpoolingOrPrebookingTripVC(
            QStringLiteral("book_in_advance"), AppColors::background());
        showPushed(screen);
    }

    // Closes the chooser that opened by itself.
    void closeChooser()
    {
        // A failed ASSERT leaves this helper only; the calling test goes on. The same holds for
        // those in route().
        ASSERT_TRUE(screen->presentedViewController());
        screen->dismiss(false);
        settle();
    }

    int directionsCount() const { return int(server.requestsTo(directionsPath).size()); }

    // Both points, the route answered as given.
    void route(const QByteArray& reply)
    {
        // Scripted first, because choosing the second point already sends the request.
        server.scriptNext(directionsPath, DevReply { 200, reply });
        screen->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya"));
        // Set by hand here; in use, a tap on the destination field clears this flag before its
        // chooser opens.
        screen->isSourceLocation = false;
        screen->didChooseLocation(hamra, LocationType::dropOff, QStringLiteral("Al Hamra"));
        // Counts the requests since the last clearRequests, so a test that calls this in a loop
        // must clear them before each round or the count goes past 1.
        ASSERT_TRUE(waitFor([&] { return directionsCount() == 1; }));
        // Answered: a route stored, or next greyed by the failure.
        ASSERT_TRUE(waitFor(
            [&] { return screen->googleLegs != nullptr || !screen->nextButton->isEnabled(); }));
        settle();
    }
};

TEST_F(RouteRequestScreenTest, PickupChooserOpensByItselfOnceAndFieldsNeverTakeFocus)
{
    open();
    EXPECT_EQ(screen->title(), L(QStringLiteral("Request Ride")));
    EXPECT_TRUE(screen->isOpenedBefore);
    closeChooser();

    // Back on the screen later: no chooser by itself.
    navigation->pushViewController(new ViewController, false);
    navigation->popViewController(false);
    settle();
    EXPECT_FALSE(screen->presentedViewController());

    // The destination comes last, which the check after the loop relies on.
    for (QLineEdit* field :
        { screen->sourceLocationTextField.data(), screen->destinationLocationTextField.data() }) {
        ASSERT_TRUE(UserTaps::tap(field));
        settle();
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        // Typed keys must change nothing, since the fields are filled by the chooser alone.
        QTest::keyClicks(field, "x");
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(screen->presentedViewController()) << "a tap opens the chooser";
        screen->dismiss(false);
        settle();
    }
    EXPECT_FALSE(screen->isSourceLocation) << "the last tap was on the destination";
}

TEST_F(RouteRequestScreenTest, OnePointCentresTheCameraAndKeepsNextGrey)
{
    open();
    closeChooser();
    screen->isSourceLocation = false;
    screen->didChooseLocation(hamra, LocationType::dropOff, QStringLiteral("Al Hamra"));
    settle();
    EXPECT_EQ(screen->destinationLocationTextField->text(), "Al Hamra");
    EXPECT_EQ(screen->requestModel->toCaption, "Al Hamra");
    ASSERT_TRUE(screen->destinationMarker);
    EXPECT_EQ(screen->destinationMarker->map(), screen->mapView.data());
    // A tolerance of 1e-6 degrees is about 11 centimetres of latitude, enough for rounding but not
    // for another place.
    EXPECT_NEAR(screen->mapView->camera().target.latitude(), hamra.coordinate.latitude(), 1e-6);
    EXPECT_EQ(screen->mapView->camera().zoom, 15);
    EXPECT_FALSE(screen->nextButton->isEnabled());
    // Calls the action past the grey button: with one point missing it must still not go on to the
    // date step.
    screen->reserve();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(directionsCount(), 0);
}

TEST_F(RouteRequestScreenTest, RouteDrawsItsLineAndOpensTheDateStepOnce)
{
    // Both rounds must end with a single date step, whether it opens by the delay alone or the
    // next button was tapped before the delay ran out.
    for (const bool tapNext : { false, true }) {
        SCOPED_TRACE(tapNext ? "next tapped meanwhile" : "no tap");
        steps.clear();
        server.clearRequests();
        open();
        closeChooser();
        route(directions(12000, 3600));
        EXPECT_TRUE(screen->nextButton->isEnabled());
        auto* line = qobject_cast<Polyline*>(screen->oldPolyLine.data());
        ASSERT_TRUE(line);
        EXPECT_EQ(line->strokeWidth, 3);
        EXPECT_EQ(line->strokeColor, AppColors::main());
        EXPECT_EQ(screen->mapView->polylines().size(), 1);
        // 3600 seconds, taken over from the reply as it stands.
        EXPECT_EQ(screen->requestModel->duration, 3600);
        // The line is drawn, but the step still waits for the clock.
        EXPECT_TRUE(steps.isEmpty());
        if (tapNext) {
            ASSERT_TRUE(UserTaps::tap(screen->nextButton));
        }
        // Lets the delay pass without real waiting. After a tap this is also the moment at which a
        // second step would appear.
        clock.advance(2000);
        settle();
        ASSERT_EQ(steps.size(), 1);
        EXPECT_EQ(steps.first(), screen->requestModel) << "the same request object";
        ASSERT_TRUE(screen->presentedViewController());
        EXPECT_EQ(screen->presentedViewController()->objectName(), "dateStep");
        EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle(),
            ViewController::ModalPresentationStyle::OverFullScreen);
        // Drops this round's window with its screen, so the next one starts with its own chooser
        // and an empty map.
        window.reset();
    }
}

TEST_F(RouteRequestScreenTest, RouteDistanceIsWholeKilometresHalvesAwayFromZero)
{
    // 12499 m is 12.499 km and gives 12. 12500 m is exactly 12.5 and gives 13, where rounding
    // halves to the even number would give 12. A route without a distance counts as 0.
    const struct {
        std::optional<double> metres;
        double km;
    } cases[] = { { 12499, 12 }, { 12500, 13 }, { std::nullopt, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.km);
        server.clearRequests();
        open();
        closeChooser();
        route(directions(c.metres, std::nullopt));
        ASSERT_TRUE(waitFor([&] { return screen->googleLegs != nullptr; }));
        EXPECT_EQ(screen->requestModel->distance, c.km);
        // The reply has no duration, and the model holds 0 for it.
        EXPECT_EQ(screen->requestModel->duration, 0);
        window.reset();
    }
}

TEST_F(RouteRequestScreenTest, RouteFailuresShowTheirBannerAndGreyNext)
{
    // Closer than the server's minimum: nothing reaches the directions stand-in.
    setMetaData(500, std::nullopt);
    open();
    closeChooser();
    screen->didChooseLocation(olaya, LocationType::pickup, QStringLiteral("Olaya"));
    screen->isSourceLocation = false;
    screen->didChooseLocation(Location(24.6977, 46.6850), LocationType::dropOff, "Near");
    // Starts as info, so the check for error below can pass only if nextBanner wrote the banner's
    // own theme.
    ToastTheme theme = ToastTheme::info;
    auto banner = nextBanner(&theme);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->first, L(QStringLiteral("Error")));
    EXPECT_EQ(banner->second, L(QStringLiteral("min_distance_error")));
    EXPECT_EQ(theme, ToastTheme::error);
    EXPECT_FALSE(screen->nextButton->isEnabled());
    EXPECT_EQ(directionsCount(), 0);
    // The action called directly must respect the failure just as the grey button does.
    screen->reserve();
    EXPECT_TRUE(steps.isEmpty());

    // A reply without routes.
    window.reset();
    // Takes away the minimum distance set above, so the second half meets no refusal before its
    // request is sent.
    AppConstants::shared().appMetaData.reset();
    open();
    closeChooser();
    // An answered request with an empty route list counts as a note to the passenger, not as an
    // error, hence the other title and theme.
    route(R"({"status":"ZERO_RESULTS","routes":[]})");
    banner = nextBanner(&theme);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->first, L(QStringLiteral("Note")));
    EXPECT_EQ(banner->second, L(QStringLiteral("no_route_found")));
    EXPECT_EQ(theme, ToastTheme::info);
    EXPECT_FALSE(screen->nextButton->isEnabled());
    // Goes past the delay after which a found route opens the date step, to show that a failure
    // leaves no such step waiting.
    clock.advance(2000);
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(RouteRequestScreenTest, EndOfFlowNotificationsCloseAndOnlyTheAlertResets)
{
    for (const QString& name : { AppNotificationNames::prebookCreatedDone,
             AppNotificationNames::findCarpoolingTrip, AppNotificationNames::tripAlertDone }) {
        SCOPED_TRACE(name.toStdString());
        server.clearRequests();
        open();
        closeChooser();
        route(directions(12000, 3600));
        clock.advance(2000);
        settle();
        ASSERT_TRUE(screen->presentedViewController());
        // Holding the old request keeps it alive, so a new one cannot get the same address and
        // pass for the same object in the comparison below.
        const std::shared_ptr<PreboookingRequestModel> before = screen->requestModel;
        NotificationCenter::shared().post(name);
        settle();
        EXPECT_FALSE(screen->presentedViewController());
        // The alert's notification starts the search over: new request, empty fields, bare map.
        // The other two close the date step but leave both points and the route in place.
        const bool reset = name == AppNotificationNames::tripAlertDone;
        EXPECT_EQ(screen->requestModel != before, reset);
        EXPECT_EQ(screen->sourceLocationTextField->text().isEmpty(), reset);
        EXPECT_EQ(screen->destinationLocationTextField->text().isEmpty(), reset);
        EXPECT_EQ(screen->mapView->markers().isEmpty(), reset);
        EXPECT_EQ(screen->mapView->polylines().isEmpty(), reset);
        EXPECT_EQ(screen->userLocation.has_value(), !reset);
        if (reset) {
            EXPECT_TRUE(screen->requestModel->tripType == TripTypes::prebookingTrip);
            EXPECT_FALSE(screen->requestModel->fromCaption);
            // The emptied screen still counts as opened, so its chooser must not come up by itself
            // a second time.
            EXPECT_TRUE(screen->isOpenedBefore);
        }
        window.reset();
    }
    // The observers went with their screens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NotificationCenter::shared().observerCount(AppNotificationNames::tripAlertDone), 0);
}

// The places search the screen presents switches the network activity indicator on
// while predictions are asked for and off when they come.
TEST_F(RouteRequestScreenTest, PredictionsSwitchTheNetworkActivityIndicator)
{
    AppConfig config = AppConfig::current();
    // The port belongs to the running test server, so the address has to be put together here.
    config.set(AppConfig::placesUrl,
        QStringLiteral("http://localhost:%1/__services/places").arg(server.port()));
    AppConfig::setCurrent(config);
    MapsSdkKeys::providePlacesKey(QStringLiteral("places-key"));
    open();
    closeChooser();
    Helper::presentPlaceAutocomplete(screen);
    settle();
    auto* search
        = qobject_cast<PlaceAutocompleteViewController*>(screen->presentedViewController());
    ASSERT_TRUE(search);
    EXPECT_FALSE(screen->isNetworkActivityShown());
    search->searchField()->setText(QStringLiteral("Olaya"));
    // Read straight after the text is set, with no event handled in between: the indicator must go
    // on as the search starts, not when its reply comes.
    EXPECT_TRUE(screen->isNetworkActivityShown());
    ASSERT_TRUE(waitFor([&] { return !search->predictions().isEmpty(); }, 5000));
    EXPECT_FALSE(screen->isNetworkActivityShown());
}

} // namespace

TEST_F(RouteRequestScreenTest, CurrentLocationControlOpensThePickupPickerAtTheDevice)
{
    struct Opened {
        LocationType type;
        bool detecting;
        QObject* delegate;
    };
    QList<Opened> opened;
    // Kept so it can be put back, since the replacement refers to the local list, which ends with
    // this test.
    const auto installed = Screens::maps.mapLocationPicker;
    Screens::maps.mapLocationPicker = [&](const std::optional<Location>&, LocationType type,
                                          bool detecting, QObject* delegate) {
        opened.append({ type, detecting, delegate });
        return new ViewController;
    };
    open();
    closeChooser();
    // Starts on the destination on purpose: the control must open the picker for the pickup and
    // turn this flag back itself.
    screen->isSourceLocation = false;
    ASSERT_TRUE(screen->currentLocationButton);
    EXPECT_EQ(UserTaps::findByText(screen, L("current_location")), screen->currentLocationButton);
    ASSERT_TRUE(UserTaps::tap(screen->currentLocationButton));
    settle();
    // Put back before the checks that follow, so a failure among them cannot leave the replacement
    // installed.
    Screens::maps.mapLocationPicker = installed;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().type, LocationType::pickup);
    EXPECT_TRUE(opened.first().detecting);
    EXPECT_EQ(opened.first().delegate, screen.data());
    EXPECT_TRUE(screen->isSourceLocation);
    // Root, request screen and picker make three: the picker is pushed on the stack, not presented
    // over the screen like the chooser.
    EXPECT_EQ(navigation->viewControllers().size(), 3);
}
