/*
 * Follows a pickup place from the search field to the booking parameters, using the real search
 * and map picker with a local server answering for the outside services. The fixture points the
 * app's configuration at that server, installs the real map screens and pushes the pickup step. A
 * search leads to a prediction, the prediction to the picker, and only confirming there changes
 * the step's marker, caption and location. The other test breaks that chain at several points and
 * checks that the step stays empty.
 */
#include "tests/support/UserTaps.h"
#include "tests/tourism/TourismTestSupport.h"

#include "maps/AddTripMapViewController.h"
#include "maps/MapsScreens.h"
#include "platform/AppConfig.h"
#include "platform/MapsSdkKeys.h"
#include "platform/mapview/MapView.h"
#include "platform/mapview/Marker.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "tourism/AddTourReservationVC.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/core/AddTourReservationPresenter.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString autocompletePath = QStringLiteral("/__services/places/autocomplete");
const QString detailsPath = QStringLiteral("/__services/places/details");

// The pickup step with the real places search and map picker against the local
// server's places and geocoding stand-ins.
struct TourPickupSearchTest : TourismTest {
    // Copied when the fixture is built, before SetUp() installs other screens, so TearDown() can
    // put back what was there.
    Screens::Maps savedMaps = Screens::maps;
    AddTourReservationVC* screen = nullptr;

    void SetUp() override
    {
        TourismTest::SetUp();
        const QString services
            = QStringLiteral("http://localhost:%1/__services").arg(server.port());
        // Works on a copy of the current configuration, so the other settings keep their values.
        // The addresses and keys are set before the screen is built.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::placesUrl, services + QStringLiteral("/places"));
        config.set(AppConfig::mapboxUrl, services + QStringLiteral("/mapbox"));
        config.set(AppConfig::mapboxKey, QStringLiteral("mapbox-test-key"));
        AppConfig::setCurrent(config);
        MapsSdkKeys::providePlacesKey(QStringLiteral("places-key"));
        MapsScreens::install();

        auto request = std::make_shared<TourTripRequest>();
        request->tourismExpertId = 70;
        TourismRouteModel place;
        // This id is what the last check of the booking test expects to find under
        // "TourismRoutes".
        place.id = 201;
        request->tours = { place };
        screen = new AddTourReservationVC(request, Qt::white);
        // The picker's own opening is covered elsewhere; here the search opens it.
        screen->isOpenedBefore = true;
        push(screen);
    }
    void TearDown() override
    {
        // The screen table is shared beyond this fixture; left as installed, it would carry over
        // into tests that run later.
        Screens::maps = savedMaps;
        TourismTest::TearDown();
    }

    // Uses EXPECT because a googletest ASSERT cannot be used in a function that returns a value.
    // If another kind of screen, or none, was presented, the cast gives null and the caller has to
    // check for it.
    PlaceAutocompleteViewController* openSearch()
    {
        EXPECT_TRUE(UserTaps::tap(screen->searchButton));
        settle();
        return qobject_cast<PlaceAutocompleteViewController*>(screen->presentedViewController());
    }
    // Searches, chooses the only prediction and returns the picker it opened.
    AddTripMapViewController* searchAndChoose(const QString& text)
    {
        PlaceAutocompleteViewController* search = openSearch();
        if (!search)
            return nullptr;
        search->searchField()->setText(text);
        // Predictions arrive from the server, so the list is polled. Exactly one is required,
        // which makes index 0 below unambiguous.
        if (!QTest::qWaitFor([&] { return search->predictions().size() == 1; }, 5000))
            return nullptr;
        search->choose(0);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return top<AddTripMapViewController>() != nullptr; }, 5000));
        return top<AddTripMapViewController>();
    }
    // The address is looked up after the picker opens. Waiting for the end of the lookup and for a
    // non-empty label keeps a test from reading a caption that is not there yet.
    static bool addressShown(AddTripMapViewController* picker)
    {
        return QTest::qWaitFor(
            [&] { return !picker->isWaiting() && !picker->addressLabel()->text().isEmpty(); },
            5000);
    }
};

} // namespace

TEST_F(TourPickupSearchTest, ASearchedPlaceCountsOnceConfirmedInThePicker)
{
    // An earlier pick from the popup; the search's pick replaces it.
    screen->didChooseLocation(
        Location(24.70, 46.60), LocationType::pickup, QStringLiteral("Olaya"));

    AddTripMapViewController* picker = searchAndChoose(QStringLiteral("Olaya"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the search screen went first";
    EXPECT_FALSE(screen->isNetworkActivityShown());
    ASSERT_TRUE(picker->placeMark);
    // These coordinates belong to the searched place and differ from the earlier pick at 24.70,
    // 46.60, so the two cannot be confused in the checks below.
    EXPECT_EQ(picker->placeMark->coordinate, QGeoCoordinate(24.695, 46.685));
    EXPECT_EQ(picker->locationType, LocationType::pickup);
    EXPECT_FALSE(picker->isDetectingCurrentLocation);
    // Nothing counts until the passenger confirms.
    EXPECT_EQ(screen->mapView->markers().first()->position(), QGeoCoordinate(24.70, 46.60));
    EXPECT_EQ(screen->sourceLocationTextField->text(), QStringLiteral("Olaya"));

    ASSERT_TRUE(addressShown(picker));
    // Copied before confirming, because the picker leaves the navigation stack and its label
    // should not be read afterwards.
    const QString caption = picker->addressLabel()->text();
    picker->doneTapped();
    settle();
    ASSERT_EQ(nav->topViewController(), screen);
    // Still one marker: the confirmed place replaces the earlier pick and is not added beside it.
    ASSERT_EQ(screen->mapView->markers().size(), 1);
    EXPECT_EQ(screen->mapView->markers().first()->position(), QGeoCoordinate(24.695, 46.685));
    EXPECT_EQ(screen->sourceLocationTextField->text(), caption);
    ASSERT_TRUE(screen->userLocation);
    EXPECT_EQ(screen->userLocation->coordinate, QGeoCoordinate(24.695, 46.685));

    // The date and time step carries the confirmed point and caption into the booking.
    ASSERT_TRUE(UserTaps::tap(screen->submitButton));
    settle();
    auto* next = top<TourDateTimeSeatVC>();
    ASSERT_TRUE(next);
    // Reads the parameters from the next step's presenter, which shows that the point, caption and
    // tour ids survived the move between screens.
    const QVariantMap parameters = next->presenter()->parameters();
    EXPECT_EQ(parameters.value("FromLatitude"), 24.695);
    EXPECT_EQ(parameters.value("FromLongitude"), 46.685);
    EXPECT_EQ(parameters.value("StartFrom"), caption);
    EXPECT_EQ(parameters.value("TourismRoutes"), QVariantList { 201 });
}

TEST_F(TourPickupSearchTest, FailedEmptyOrCancelledSearchChangesNothing)
{
    PlaceAutocompleteViewController* search = openSearch();
    ASSERT_TRUE(search);
    search->searchField()->setText(QStringLiteral("Olaya"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->predictions().size() == 1; }, 5000));

    // A failed search keeps the list; one with no match empties it; the screen stays open.
    server.scriptNext(autocompletePath, DevReply { 500, "{}" });
    search->searchField()->setText(QStringLiteral("Olayx"));
    // The second request is the failing one; the first was the "Olaya" search. The settle() after
    // it gives the screen time to handle the reply, so the single prediction seen next is the one
    // that was kept.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.requestsTo(autocompletePath).size() == 2; }, 5000));
    settle();
    EXPECT_EQ(search->predictions().size(), 1);
    search->searchField()->setText(QStringLiteral("Nowhere at all"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->predictions().isEmpty(); }, 5000));
    EXPECT_EQ(screen->presentedViewController(), search);

    // A place that cannot be loaded opens no picker.
    search->searchField()->setText(QStringLiteral("Olaya"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->predictions().size() == 1; }, 5000));
    // Scripted before choose(), which sends the details request. The autocomplete path is left
    // alone, so only loading the place fails.
    server.scriptNext(detailsPath, DevReply { 500, "{}" });
    search->choose(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestsTo(detailsPath).size() == 1; }, 5000));
    settle();
    EXPECT_EQ(screen->presentedViewController(), search);

    ASSERT_TRUE(UserTaps::tap(search->cancelButton()));
    settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(nav->topViewController(), screen);
    // This test starts with no earlier pick, so an untouched step means no marker, no location and
    // no text.
    EXPECT_TRUE(screen->mapView->markers().isEmpty());
    EXPECT_FALSE(screen->userLocation);
    EXPECT_TRUE(screen->sourceLocationTextField->text().isEmpty());
}
