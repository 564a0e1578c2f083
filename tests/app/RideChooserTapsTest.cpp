// The ride request's trip-end chooser, driven by taps: a saved address, a place search
// result through the map point picker, and "Choose on the map".
#include "app/Helper.h"
#include "maps/AddTripMapViewController.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/PlacesClient.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationController.h"
#include "rides/RequestUberTripVC.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/ActivityLoader.h"
#include "ui/TavroButton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

const QString directionsPath = QStringLiteral("/__services/directions/maps/api/directions/json");
// Differs from both points the tests expect, 24.7330, 46.6950 and 24.7420, 46.6300, so a
// destination merely copied from the device position would fail.
const Location olaya { 24.6950, 46.6850 };

// The window is the one object owned here. The QPointers turn null when their controllers are
// deleted, rather than dangle.
struct RideChooserTapsTest : AppDelegateFixture {
    std::unique_ptr<Window> window;
    QPointer<NavigationController> navigation;
    QPointer<RequestUberTripVC> screen;

    void SetUp() override
    {
        // Comes first, because the steps below read the server's origin and change settings that
        // the ride screen is then built on.
        AppDelegateFixture::SetUp();
        useMapServices();
        // A copy: the places address takes effect only once setCurrent() hands it back.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::placesUrl, server.origin() + QStringLiteral("/__services/places"));
        AppConfig::setCurrent(config);
        MapsSdkKeys::providePlacesKey(QStringLiteral("places-key"));
        Helper::requestKey();
        storeSession(1, UserType::passenger);
        // Opened with the device position: the drop-off chooser opens by itself.
        window = std::make_unique<Window>();
        screen = new RequestUberTripVC(std::nullopt, std::nullopt, olaya);
        // A plain controller is the root, so topViewController() is the ride screen itself until a
        // picker is pushed over it.
        navigation = new NavigationController(new ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
    }
    void TearDown() override
    {
        window.reset();
        // Objects released with deleteLater() go only when their DeferredDelete events are
        // delivered. The null receiver covers every object of this thread, so they are gone before
        // the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppDelegateFixture::TearDown();
    }

    // Null when the screen presents something other than the chooser, so callers assert the
    // result. Otherwise it waits until the list has more than one row and the loading overlay is
    // gone, as rows are tapped next. A timeout is recorded as a failure, but the popup is still
    // returned.
    ChooseLocationPopup* chooser()
    {
        auto* popup = qobject_cast<ChooseLocationPopup*>(screen->presentedViewController());
        if (popup) {
            EXPECT_TRUE(waitFor([popup] {
                return popup->moreTableView()->count() > 1 && !ActivityLoader::shared().overlay();
            }));
        }
        return popup;
    }
    // Null while another controller is on top, which lets the tests poll it until the picker has
    // opened.
    AddTripMapViewController* picker() const
    {
        return qobject_cast<AddTripMapViewController*>(navigation->topViewController());
    }
};

TEST_F(RideChooserTapsTest, ASavedAddressSetsThePointAtOnce)
{
    ChooseLocationPopup* popup = chooser();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UserTaps::tapRow(popup->moreTableView(), QStringLiteral("Work")));
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    ASSERT_TRUE(screen->destinationLocation);
    EXPECT_EQ(screen->destinationLocation->coordinate, QGeoCoordinate(24.7330, 46.6950));
    EXPECT_EQ(screen->destinationLocationTextField->text(),
        QStringLiteral("الملك فهد, الرياض، منطقة الرياض، المملكة العربية السعودية"));
    // The point must reach the request model too, not just the text field.
    EXPECT_EQ(screen->requestModel->destinationLocationLat, 24.7330);
    EXPECT_EQ(navigation->topViewController(), screen) << "no picker for a saved address";
    // The route arrives later than the point. Waiting for it first makes the count below
    // meaningful: one chosen address, one directions request.
    ASSERT_TRUE(waitFor([&] { return screen->googleLegs.has_value(); }));
    EXPECT_EQ(server.requestsTo(directionsPath).size(), 1);
}

TEST_F(RideChooserTapsTest, ASearchResultOpensThePickerAtThePlaceWhoseConfirmSetsThePoint)
{
    ChooseLocationPopup* popup = chooser();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UserTaps::tap(popup->locationTextField()));
    auto* search = qobject_cast<PlaceAutocompleteViewController*>(popup->presentedViewController());
    ASSERT_TRUE(search);
    QTest::keyClicks(search->searchField(), QStringLiteral("Nakheel"));
    // Waits for the list to narrow to a single prediction, so that item(0) below exists and is the
    // expected place.
    ASSERT_TRUE(waitFor([&] { return search->predictions().size() == 1; }));
    QListWidget* results = search->resultsList();
    // visualItemRect() is in viewport coordinates, so the tap goes to the viewport and not to the
    // list widget.
    ASSERT_TRUE(
        UserTaps::tapAt(results->viewport(), results->visualItemRect(results->item(0)).center()));

    ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/__services/places/details").isEmpty(); }))
        << "the tapped result is looked up";
    ASSERT_TRUE(waitFor([&] { return picker() != nullptr; }));
    AddTripMapViewController* map = picker();
    EXPECT_FALSE(screen->presentedViewController()) << "the chooser closed";
    EXPECT_EQ(map->locationType, LocationType::dropOff);
    // The picker starts at the place that was found. With "Choose on the map" there is no place,
    // and the same flag is expected to be true.
    EXPECT_FALSE(map->isDetectingCurrentLocation);
    ASSERT_TRUE(map->placeMark);
    EXPECT_EQ(map->placeMark->coordinate, QGeoCoordinate(24.7420, 46.6300));
    EXPECT_FALSE(screen->destinationLocation) << "only the picker's confirm sets the point";

    // The button may still be disabled when the picker appears, and a tap on a disabled button
    // does nothing.
    ASSERT_TRUE(waitFor([&] { return map->doneButton()->isEnabled(); }));
    ASSERT_TRUE(UserTaps::tap(map->doneButton()));
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == screen; }));
    ASSERT_TRUE(screen->destinationLocation);
    EXPECT_EQ(screen->destinationLocation->coordinate, QGeoCoordinate(24.7420, 46.6300));
    EXPECT_FALSE(screen->destinationLocationTextField->text().isEmpty());
    // A point confirmed in the picker leads to a route just as a saved address does.
    ASSERT_TRUE(waitFor([&] { return screen->googleLegs.has_value(); }));
}

TEST_F(RideChooserTapsTest, ChooseOnTheMapOpensThePickerForThatSide)
{
    ChooseLocationPopup* popup = chooser();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UserTaps::tapRow(popup->moreTableView(), QStringLiteral("Choose on the map")));
    ASSERT_TRUE(waitFor([&] { return picker() != nullptr; }));
    EXPECT_FALSE(screen->presentedViewController());
    // The chooser was opened for the drop-off, and the picker must carry that side on.
    EXPECT_EQ(picker()->locationType, LocationType::dropOff);
    EXPECT_TRUE(picker()->isDetectingCurrentLocation);
    // The picker answers to the ride screen, not to the chooser, which has closed by now.
    EXPECT_EQ(picker()->delegate.data(), screen.data());
}

} // namespace
