/*
 * Runs the passenger home against a scripted server, a fake location backend and a fake clock, and
 * checks its layout, its navigation, its refresh and failure handling, and its use of the location
 * service. The fixture replaces two screen factories with recorders, so a test can read what the
 * home handed over when it opened a screen. Most tests sign in, open the home through the
 * passenger tab bar, act by tap, notification or presenter call, then wait for a condition instead
 * of a fixed time. Request counts come from the server's log, so a test that needs fresh counts
 * clears that log first. Screen factories, location helper and layout direction are shared by the
 * whole process, which is why teardown puts them back.
 */
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Coordinator.h"
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/UserModel.h"
#include "home/HomeCollectionViewCell.h"
#include "home/HomeScreens.h"
#include "home/LeftNavView.h"
#include "home/PassengerHomePresenter.h"
#include "home/PassengerHomeVC.h"
#include "home/SearchCollectionReusableView.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/LocationBackend.h"
#include "platform/NotificationCenter.h"
#include "platform/mapview/MapView.h"
#include "platform/uikit/AlertAction.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBarController.h"
#include "tests/home/HomeTestSupport.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/TestSession.h"
#include "ui/Accessibility.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/HomeDrawnMark.h"
#include "ui/ImageSliderCollectionViewCell.h"
#include "ui/ImageSliderVC.h"
#include "ui/ImageView.h"
#include "ui/ListBackground.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Test state lives in the fixture because googletest builds a new fixture object for each test, so
// the two recorder lists start empty.
struct PassengerHomeVCTest : AppDelegateFixture {
    FakeLocationBackend backend;
    // One entry per ride screen opened. The position is optional, so a test checks that it holds a
    // value before reading the latitude.
    QList<std::optional<QGeoCoordinate>> rideRequests;
    QList<QVariantMap> carpoolSearches;

    // The base runs first because the lines below use its delegate. The recorders are assigned
    // after HomeScreens::install(), so whatever that call puts into the same hooks cannot replace
    // them. The window is shown last, since the visibility and geometry checks need a visible
    // window.
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        LocationManagerHelper::shared().reset();
        backend.status = LocationBackend::authorizedWhenInUse;
        HomeScreens::install();
        // Stands in for the ride screen: it notes the position the home passed and returns a plain
        // screen that can be pushed. The lambda captures this, so the hook must not outlive the
        // fixture.
        Screens::rides.requestUberTripFor = [this](const std::optional<TripDetailsCodableModel>&,
                                                const std::optional<QGeoCoordinate>& position) {
            rideRequests << position;
            return new PendingScreen(QStringLiteral("ride request"), Qt::white);
        };
        Screens::trips.carpoolingTrips = [this](const QVariantMap& parameters) {
            carpoolSearches << parameters;
            return new PendingScreen(QStringLiteral("carpool"), Qt::white);
        };
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    // The hooks go first because two of them point into this fixture. The delegate is destroyed
    // before the location helper is reset, so anything a dying home does to the helper is wiped as
    // well and the next test starts from a clean helper.
    void TearDown() override
    {
        Screens::rides.requestUberTripFor = nullptr;
        Screens::trips.carpoolingTrips = nullptr;
        Screens::home.passengerHome = nullptr;
        delegate.reset();
        LocationManagerHelper::shared().reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        AppDelegateFixture::TearDown();
    }

    void signIn() { TestSession::signIn(server, 1, UserType::passenger); }
    TabBarController* tabs() const { return qobject_cast<TabBarController*>(root()); }
    // Gives null when the root is not a tab bar or the selected tab holds no navigation
    // controller. It looks at the selected tab, so after a tab switch it no longer answers for the
    // home's tab.
    NavigationController* homeNavigation() const
    {
        return tabs() ? qobject_cast<NavigationController*>(tabs()->selectedViewController())
                      : nullptr;
    }
    // The passenger tab bar, its home loaded, its two requests answered.
    PassengerHomeVC* openHome()
    {
        Coordinator::passengerTabBar();
        auto* home = qobject_cast<PassengerHomeVC*>(homeNavigation()->viewControllers().first());
        EXPECT_TRUE(home);
        if (!home)
            return nullptr;
        EXPECT_TRUE(waitFor([&] {
            return server.requestsTo(QStringLiteral("/api/GetAllAdvertisments")).size() == 1
                && server.requestsTo(QStringLiteral("/api/GetMyOfferTrip")).size() == 1;
        }));
        // A logged request does not mean its reply has been handled, so the helper also waits for
        // the server to go idle before a test reads slides or boxes.
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        return home;
    }
    // Runs what is already queued, in three passes, without waiting for time to pass. Effects that
    // depend on a server reply need waitFor instead.
    static void turn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The failure's picture and message show whole: inside the home, their text not cut,
    // and clear of the search card, the boxes and (when it shows slides) the slider.
    static ::testing::AssertionResult failureShowsWhole(PassengerHomeVC* home)
    {
        auto* failure = qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(home->collectionView()));
        if (!failure)
            return ::testing::AssertionFailure() << "no failure shown";
        QList<QWidget*> covers { home->searchHeader() };
        for (HomeCollectionViewCell* box : home->boxes())
            covers << box;
        // With no advertisements the slider has nothing to show, so the failure may lie over its
        // area; with slides it counts as a cover like the boxes.
        if (!home->presenter()->advertisements.isEmpty())
            covers << home->sliderHeader();
        // Widgets sit under different parents, so their rectangles are mapped to the home's
        // coordinates before being compared. mapTo requires the home to be an ancestor of the
        // widget.
        const auto inHome
            = [home](QWidget* w) { return QRect(w->mapTo(home, QPoint()), w->size()); };
        const std::pair<const char*, QLabel*> parts[] = { { "the picture", failure->imageView() },
            { "the message", failure->messageLabel() } };
        for (const auto& [name, part] : parts) {
            const QRect shown = inHome(part);
            if (!part->isVisible() || !home->rect().contains(shown))
                return ::testing::AssertionFailure()
                    << name << " at " << shown.y() << ".." << shown.bottom()
                    << " is not inside the home's " << home->height();
            // For a wrapping label, heightForWidth gives the height its text needs at the present
            // width. A text that needs 60 in a label 40 high is therefore cut, even though the
            // label itself lies inside the home. A label without word wrap skips this check.
            if (part->wordWrap() && part->height() < part->heightForWidth(part->width()))
                return ::testing::AssertionFailure() << "the message is cut";
            for (QWidget* cover : covers) {
                const QRect over = inHome(cover);
                if (cover->isVisible() && over.intersects(shown))
                    return ::testing::AssertionFailure()
                        << name << " at " << shown.y() << ".." << shown.bottom() << " under a "
                        << cover->metaObject()->className() << " at " << over.y() << ".."
                        << over.bottom();
            }
        }
        // Geometry alone would accept an empty label in the right place, so the content is checked
        // too.
        if (failure->imageView()->pixmap().isNull() || failure->messageLabel()->text().isEmpty())
            return ::testing::AssertionFailure() << "no picture or no text";
        return ::testing::AssertionSuccess();
    }
};

// The expected numbers belong to a screen 390 wide with margins of 20: 390 - 2 * 20 = 350 for the
// search card and the slider, and 390 / 3 = 130 for the welcome view.
TEST_F(PassengerHomeVCTest, GreetingBoxesAndSliderFitThePhone)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->collectionView()->width(), 390);
    EXPECT_EQ(home->searchHeader()->titleLabel()->accessibleName(),
        L("where_do_you_want_to_go").arg(QStringLiteral("Sara")));
    EXPECT_EQ(home->searchHeader()->size(), QSize(350, 60));
    ASSERT_TRUE(home->welcomeView());
    EXPECT_EQ(home->welcomeView()->width(), 130); // a third of the bar
    EXPECT_EQ(home->navigationItem()->leftBarButtonItems(), QList { home->welcomeBarItem() });
    ASSERT_EQ(home->boxes().size(), 3);
    // Three boxes of 106.67 take 320 of the 350 between the margins, which leaves 30 for the two
    // gaps.
    EXPECT_NEAR(home->boxSide(), 106.67, 0.01);
    const QStringList titles { L("book_in_advance"), L("tourism"), L("post") };
    for (int i = 0; i < 3; ++i) {
        // Widget widths are whole pixels, so 106 and 107 both pass for a computed side of 106.67.
        EXPECT_NEAR(home->boxes().at(i)->width(), 106.67, 1);
        EXPECT_EQ(home->boxes().at(i)->boxSizeLabel()->text(), titles.at(i));
        EXPECT_FALSE(home->boxes().at(i)->boxImageView()->pixmap().isNull());
    }
    EXPECT_LT(home->boxes().at(0)->x(), home->boxes().at(1)->x());
    EXPECT_EQ(home->boxes().at(0)->x(), 20);
    EXPECT_EQ(home->sliderHeader()->size(), QSize(350, 219));
    ASSERT_TRUE(home->sliderVC());
    EXPECT_EQ(home->sliderVC()->cells().size(), 3);
    EXPECT_EQ(home->sliderVC()->view()->size(), home->sliderHeader()->size());
    EXPECT_EQ(home->mapView()->geometry(), home->view()->rect());
    EXPECT_TRUE(home->mapView()->geometry().contains(home->collectionView()->geometry()));
    EXPECT_FALSE(home->mapView()->myLocationButtonRect().isEmpty());
    // The list lies over the map, so an overlap would put the location button under the list,
    // where a tap would not reach it.
    EXPECT_FALSE(home->collectionView()->geometry().intersects(
        home->mapView()->myLocationButtonRect().toRect()));
}

// Covers two states: a stored session without user data, then a version block that hides the
// tours. In the first the greeting keeps its sentence with an empty name, and no user picture is
// requested.
TEST_F(PassengerHomeVCTest, NoUserNoGreetingNameAndHiddenToursTwoBoxes)
{
    storeSession(1, UserType::passenger);
    AppUser::shared().setUserData(std::nullopt);
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->searchHeader()->titleLabel()->text(), L("where_do_you_want_to_go").arg(""));
    LeftNavView* welcome = home->welcomeView();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->helloLabel()->text(), L("welcome"));
    EXPECT_TRUE(welcome->usernameLabel()->text().isEmpty());
    EXPECT_TRUE(welcome->userImageView()->requestedAddress().isEmpty());
    // A name notification refreshes it from the stored user.
    AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
    // The label is read right after the post, with no event loop turn in between, so the refresh
    // has to happen inside the notification call.
    NotificationCenter::shared().post(AppNotificationNames::userDidUpdateNameNotification);
    EXPECT_EQ(welcome->usernameLabel()->text(), QStringLiteral("Sara Al-Harbi"));

    // The second half needs a home built from the start under the new version block, hence a new
    // delegate. Clearing the log lets openHome count from zero again.
    delegate.reset();
    delegate = std::make_unique<AppDelegate>();
    delegate->ensureWindow()->makeKeyAndVisible();
    server.clearRequests();
    setVersionBlock(QJsonObject { { "IsShouldHideTours", true } });
    home = openHome();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->boxes().size(), 2);
    // With tourism gone the parcel box moves up from index 2 to index 1, so code that picks a box
    // by position must allow for the shorter list.
    EXPECT_EQ(home->boxes().at(1)->boxSizeLabel()->text(), L("post"));
}

// The direction is set before the home is built, so the first layout is already mirrored.
TEST_F(PassengerHomeVCTest, ArabicLayoutIsMirrored)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    // The first box sits at the right, the third at the left.
    EXPECT_GT(home->boxes().at(0)->x(), home->boxes().at(2)->x());
    // QRect::right() is x + width - 1, so one is added to get the true edge: 390 - 20 = 370. The
    // slider fills the width between equal margins, so mirroring leaves its x at 20.
    EXPECT_EQ(home->boxes().at(0)->geometry().right() + 1, 370);
    EXPECT_EQ(home->sliderHeader()->x(), 20);
}

TEST_F(PassengerHomeVCTest, BoxesHeaderAndWelcomeViewOpenTheirRoads)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    NavigationController* nav = homeNavigation();

    ASSERT_TRUE(UserTaps::tap(home->boxes().at(0)));
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("book_in_advance"));
    // Popping without animation puts the stack back to the home at once, so the next tap starts
    // from the root.
    nav->popToRootViewController(false);

    // The header: the position of the last centring.
    home->centerMapOnUserLocation(Location(24.7, 46.6));
    // The position handed to the ride factory must be the one just given to the map, 24.7, which
    // ties the search card to the last centring.
    ASSERT_TRUE(UserTaps::tap(home->searchHeader()->actionButton()));
    ASSERT_EQ(rideRequests.size(), 1);
    ASSERT_TRUE(rideRequests.first());
    EXPECT_DOUBLE_EQ(rideRequests.first()->latitude(), 24.7);
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
    nav->popToRootViewController(false);

    ASSERT_TRUE(UserTaps::tap(home->welcomeView()));
    EXPECT_EQ(tabs()->selectedIndex(), 3);
}

TEST_F(PassengerHomeVCTest, ParcelConfirmationSendsTheRequestOnConfirm)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    // The block is set after the home has opened, so the message must be read when the
    // confirmation is shown, not when the home is built.
    setVersionBlock(QJsonObject {
        { "EnablePostDelivery", true }, { "PostDeliveryMessage", "Parcels now in Riyadh" } });
    home->showSendParcelConfirmation();
    ASSERT_TRUE(waitFor([&] { return home->presentedViewController() != nullptr; }));
    auto* alert = qobject_cast<AlertController*>(home->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->title().isEmpty());
    EXPECT_EQ(alert->message(), QStringLiteral("Parcels now in Riyadh"));
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title(), L("Confirm"));
    EXPECT_EQ(alert->actions().at(0).style(), AlertAction::Style::Default);
    EXPECT_EQ(alert->actions().at(1).title(), L("Cancel"));
    EXPECT_EQ(alert->actions().at(1).style(), AlertAction::Style::Destructive);
    // Pending events run first, so the alert has finished appearing before its button is looked up
    // and tapped.
    drainEvents();
    ASSERT_TRUE(alert->buttonForAction(0));
    ASSERT_TRUE(UserTaps::tap(alert->buttonForAction(0)));
    EXPECT_TRUE(waitFor([&] {
        return server.requestsTo(QStringLiteral("/api/AddRequestsToSendPackage")).size() == 1;
    }));
}

// openHome cannot be used here: it waits for a GetMyOfferTrip request, and a running ride keeps
// that request from being sent. The reply is scripted before the tab bar is built because the home
// asks for the running ride as it loads.
TEST_F(PassengerHomeVCTest, RunningRideReplacesTheHomeByTheLiveRideMap)
{
    signIn();
    server.scriptNext(QStringLiteral("getCurrentStartedTripForPassenger"),
        DevServer::modelReply(QJsonObject { { "Id", 77 } }));
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_TRUE(qobject_cast<PassengerHomeVC*>(nav->viewControllers().first()));
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
    // A request that is merely late would also leave the log empty, so the server must be idle
    // before its absence proves anything.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/GetMyOfferTrip")).isEmpty());
}

TEST_F(PassengerHomeVCTest, CarpoolAndPrebookNotificationsPopToTheHome)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    NavigationController* nav = homeNavigation();
    const auto pushSomething = [&] {
        nav->pushViewController(new PendingScreen(QStringLiteral("x"), Qt::white), false);
    };
    const QVariantMap search { { "FromCityId", 1 }, { "ToCityId", 2 } };
    pushSomething();
    NotificationCenter::shared().post(AppNotificationNames::findCarpoolingTrip, search);
    // The wait is on the recorded search, not on the stack size: the stack holds two screens
    // before the post (home and the pushed one) and two after it (home and the results).
    ASSERT_TRUE(waitFor([&] { return !carpoolSearches.isEmpty(); }));
    EXPECT_EQ(carpoolSearches.first(), search);
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->topViewController()->title(), L("available_carpooling_trips"));
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());

    // An absent or wrongly typed object still pops to the home but opens no results. The push at
    // the end of each pass gives the next post something to pop, including the prebook one after
    // the loop.
    for (const QVariant& object : { QVariant(), QVariant(QStringLiteral("text")) }) {
        NotificationCenter::shared().post(AppNotificationNames::findCarpoolingTrip, object);
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
        pushSomething();
    }
    // Still the one search from the valid post, so neither bad object reached the factory.
    EXPECT_EQ(carpoolSearches.size(), 1);
    NotificationCenter::shared().post(AppNotificationNames::prebookCreatedDone);
    EXPECT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
}

// The first half delivers a position and expects the camera on it at zoom 15. The second withdraws
// permission, and a tap on the location button must then raise the alert and leave the camera
// where it was.
TEST_F(PassengerHomeVCTest, FirstFixCentresTheMapAndDeniedLocationAlerts)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    backend.deliver({ Location(24.75, 46.65) });
    turn();
    EXPECT_DOUBLE_EQ(home->mapView()->camera().target.latitude(), 24.75);
    EXPECT_DOUBLE_EQ(home->mapView()->camera().zoom, 15);
    ASSERT_TRUE(home->lastUserLocation);

    backend.setStatus(LocationBackend::denied);
    turn();
    const QGeoCoordinate before = home->mapView()->camera().target;
    home->mapView()->tapMyLocationButton();
    ASSERT_TRUE(waitFor([&] { return home->presentedViewController() != nullptr; }));
    auto* alert = qobject_cast<AlertController*>(home->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), L("Alert"));
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title(), L("Settings"));
    EXPECT_EQ(alert->actions().at(1).title(), L("Cancel"));
    EXPECT_EQ(home->mapView()->camera().target, before);
}

TEST_F(PassengerHomeVCTest, PullToRefreshEmptiesTheAdsAndEndsAfterBothReplies)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->sliderVC()->cells().size(), 3);
    server.clearRequests();
    // The 150 ms delay holds the advertisements reply back while the other request arrives, which
    // opens a window in which the control must still be refreshing.
    server.scriptNext(QStringLiteral("GetAllAdvertisments"),
        DevReply { .status = 200, .body = "{\"model\": []}", .delayMs = 150 });
    RefreshControl* control = RefreshControl::of(home->collectionView());
    ASSERT_TRUE(control);
    control->pull();
    // Checked straight after the pull, before any reply: the list is emptied by the pull itself,
    // not by the empty model the server returns later.
    EXPECT_TRUE(home->presenter()->advertisements.isEmpty());
    EXPECT_TRUE(waitFor([&] { return home->sliderVC()->cells().isEmpty(); }));
    ASSERT_TRUE(waitFor(
        [&] { return server.requestsTo(QStringLiteral("/api/GetMyOfferTrip")).size() == 1; }));
    EXPECT_TRUE(control->isRefreshing());
    EXPECT_TRUE(waitFor([&] { return !control->isRefreshing(); }));
    // A pull asks again for the running ride as well as for the advertisements, once each.
    EXPECT_EQ(
        server.requestsTo(QStringLiteral("/api/getCurrentStartedTripForPassenger")).size(), 1);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/GetAllAdvertisments")).size(), 1);
}

// Advertisements whose 200 does not decode are a failure the home shows; the search
// card, the service boxes and the slider shown before stay.
TEST_F(PassengerHomeVCTest, AdvertisementsThatDoNotDecodeShowTheFailureAndKeepTheHome)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->sliderVC()->cells().size(), 3);
    // Three ways for a 200 to be unreadable: a body that is not JSON, an empty body, and valid
    // JSON whose Id is a string. Each must end as internalServerError.
    for (const QByteArray& body : { QByteArray("<html><body>busy</body></html>"), QByteArray(),
             QByteArray(R"({"model":[{"Id":"x"}]})") }) {
        SCOPED_TRACE(body.toStdString());
        server.clearRequests();
        server.scriptNext(QStringLiteral("GetAllAdvertisments"), DevReply { 200, body });
        home->presenter()->getAdvertisements();
        ASSERT_TRUE(waitFor([&] {
            auto* failure = qobject_cast<ApiErrorBackgroundView*>(
                ListBackground::backgroundView(home->collectionView()));
            return failure && failure->error() == CustomAPIError::internalServerError;
        }));
        EXPECT_TRUE(home->searchHeader()->isVisible());
        ASSERT_EQ(home->boxes().size(), 3);
        for (HomeCollectionViewCell* box : home->boxes())
            EXPECT_TRUE(box->isVisible());
        // A direct read keeps the old slides when it fails, whereas a pull empties them before
        // asking.
        EXPECT_EQ(home->sliderVC()->cells().size(), 3);
    }
}

// When the home's reads fail, the failure's picture and text show whole below the
// boxes, in both languages; a later good read takes the failure away.
TEST_F(PassengerHomeVCTest, FailedReadsShowTheirPictureAndTextWhole)
{
    signIn();
    for (const bool arabic : { false, true }) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        // The language must be stored before applyLayoutDirection() runs, and both before the tab
        // bar is built, so that the home takes its texts and direction from this pass.
        UserDefaults::standard().set(L102Language::defaultsKey,
            QJsonArray { arabic ? QStringLiteral("ar") : QStringLiteral("en") });
        L102Localizer::applyLayoutDirection();
        server.clearRequests();
        // Both routes are scripted before the home exists, because its first requests go out while
        // it loads.
        for (const char* route : { "getCurrentStartedTripForPassenger", "GetAllAdvertisments" })
            server.scriptNext(QLatin1String(route), DevServer::errorReply(500, 3));
        Coordinator::passengerTabBar();
        auto* home = qobject_cast<PassengerHomeVC*>(homeNavigation()->viewControllers().first());
        ASSERT_TRUE(home);
        ApiErrorBackgroundView* failure = nullptr;
        ASSERT_TRUE(waitFor([&] {
            failure = qobject_cast<ApiErrorBackgroundView*>(
                ListBackground::backgroundView(home->collectionView()));
            return failure != nullptr;
        }));
        turn();
        EXPECT_TRUE(home->presenter()->advertisements.isEmpty());
        EXPECT_TRUE(failureShowsWhole(home));
        // The boxes stay usable above it.
        for (HomeCollectionViewCell* box : home->boxes())
            EXPECT_TRUE(box->isVisible());

        home->presenter()->getAdvertisements();
        ASSERT_TRUE(
            waitFor([&] { return !ListBackground::backgroundView(home->collectionView()); }));
        ASSERT_TRUE(waitFor([&] { return home->sliderVC()->cells().size() == 3; }));
        turn();
        // The list ends with its content again, so the map below takes its own touches.
        EXPECT_EQ(home->collectionView()->height(),
            home->sliderHeader()->mapTo(home, QPoint()).y() + home->sliderHeader()->height()
                + PassengerHomeVC::sectionFooterHeight);
        EXPECT_LT(home->collectionView()->height(), home->height());
        // Each pass builds its own tab bar, so the old one is removed here. Objects released with
        // deleteLater wait for a DeferredDelete event, and sending those now finishes the teardown
        // before the language changes.
        delete tabs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The stored language and the direction outlast the loop, so English is put back for whatever
    // runs next.
    UserDefaults::standard().set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
    L102Localizer::applyLayoutDirection();
}

// A mode switch builds the captain's tab bar (and its location handler) before the
// passenger home goes: the captain's 30-second ticks go on.
TEST_F(PassengerHomeVCTest, HomeTeardownLeavesTheCaptainsLocationHandler)
{
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    LocationManagerHelper& location = LocationManagerHelper::shared();
    backend.deliver({ Location(24.7, 46.6) });
    turn();
    int captainTicks = 0;
    // The captain's handler replaces the home's while the home is still alive. The home must
    // therefore notice at teardown that the installed handler is no longer its own and leave the
    // service running.
    location.locationUpdateHandler = [&](const LocationManagerHelper::Result&) { ++captainTicks; };
    location.startUpdating();
    delete home->navigationController()->tabBarController();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(location.isTimerRunning());
    // The fake clock moves 30,000 ms, one full interval, without real waiting. The check is for at
    // least one tick, so an extra one does no harm.
    clock.advance(30'000);
    turn();
    EXPECT_GE(captainTicks, 1);

    // Its own handler installed, the home stops the service when it goes.
    Coordinator::passengerTabBar();
    ASSERT_TRUE(homeNavigation());
    // The result is dropped: the call is there to have the home's view loaded, so that its own
    // location handler is in place before the tab bar is deleted.
    homeNavigation()->viewControllers().first()->view();
    EXPECT_TRUE(location.isTimerRunning());
    delete tabs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(location.isTimerRunning());
    EXPECT_EQ(location.tickCounter, 0);
}

} // namespace

// The handler is set before the home opens, because the mark may come while it is still loading.
// It refers to the local list, so it has to be removed before the test returns.
TEST_F(PassengerHomeVCTest, TheHomeIsMarkedDrawnOnceItsFirstAdvertisementIsOnScreen)
{
    QStringList marks;
    HomeDrawnMark::setHandler([&marks](const QString& whose) { marks << whose; });
    signIn();
    delegate->ensureWindow()->makeKeyAndVisible();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitFor([&] { return !marks.isEmpty(); }));
    EXPECT_EQ(marks, QStringList { QStringLiteral("passenger") });
    ASSERT_TRUE(home->sliderVC());
    ASSERT_FALSE(home->sliderVC()->cells().isEmpty());
    // The mark must not come before the first slide's picture has settled, so this already holds
    // once the mark has been seen.
    EXPECT_TRUE(home->sliderVC()->cells().first()->isPictureSettled());
    // Once a process: a refresh draws the home again without a second mark.
    home->refresh();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(marks.size(), 1);
    HomeDrawnMark::setHandler(nullptr);
}

// Accessibility is installed before the home is built. The test then flattens the accessible tree
// under the home's view into a list and searches it, so it does not depend on how deeply a control
// is nested.
TEST_F(PassengerHomeVCTest, AScreenReaderFindsTheSearchHeaderTheBoxesAndTheAdvertisements)
{
    Accessibility::install();
    signIn();
    PassengerHomeVC* home = openHome();
    ASSERT_TRUE(home);
    struct Node {
        QAccessible::Role role;
        QString name;
        QObject* object;
    };
    QList<Node> found;
    // A std::function is used so that the lambda can call itself by name. The depth limit stops
    // the recursion below level 12, counting the home's view as 0, and a null child is skipped.
    const std::function<void(QAccessibleInterface*, int)> walk
        = [&](QAccessibleInterface* face, int depth) {
              if (!face || depth > 12)
                  return;
              found.append({ face->role(), face->text(QAccessible::Name), face->object() });
              for (int i = 0; i < face->childCount(); ++i)
                  walk(face->child(i), depth + 1);
          };
    walk(QAccessible::queryAccessibleInterface(home->view()), 0);
    const auto button = [&](const QString& name) {
        return std::any_of(found.begin(), found.end(), [&](const Node& node) {
            // Matching part of the name lets a button announce more than its title and still be
            // found; the role must be exactly Button.
            return node.role == QAccessible::Button && node.name.contains(name);
        });
    };
    EXPECT_TRUE(button(L("where_do_you_want_to_go").arg(QStringLiteral("Sara"))));
    for (const QString& title : { L("book_in_advance"), L("tourism"), L("post") })
        EXPECT_TRUE(button(title)) << title.toStdString();
    // The slider is looked up by object identity, so the check rests on neither its role nor its
    // name.
    const QObject* slider = home->sliderVC()->view();
    EXPECT_TRUE(std::any_of(
        found.begin(), found.end(), [&](const Node& node) { return node.object == slider; }));
}
