/*
 * Checks the app's navigation hub, Coordinator, from outside: each test calls a static route and
 * then looks at what sits at the window's root, on the navigation stack or over a screen. The
 * fixture stores a passenger session and shows the window, and most tests then install a tab bar
 * and work on its selected stack. State is shared through the stored UserTypeID number, the app
 * metadata, the signed-in user, the Screens makers and the URL handler, so a test sets what its
 * route reads before calling it. The two large tests are tables of rows run by one loop, with
 * class names, titles, colours and delegates as the expected values.
 */
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/BaseVCWithoutBackgroundColor.h"
#include "app/Coordinator.h"
#include "app/ForceUpdateVC.h"
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "app/ServiceUnavailablePopupVC.h"
#include "app/core/UrlOpener.h"
#include "auth/LoginVC.h"
#include "auth/core/UserModel.h"
#include "carpool/ChooseTripTypeVC.h"
#include "carpool/PassengerReservationsVC.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "cars/PickCarPopupVC.h"
#include "chat/ChatVC.h"
#include "chat/core/ChatPresenter.h"
#include "home/PassengerHomeVC.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripPopupVC.h"
#include "prebook/PassengerOffersVC.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "profile/MoreVC.h"
#include "profile/NotificationsVC.h"
#include "profile/ProfileTabVC.h"
#include "profile/TermsViewController.h"
#include "rides/DriverHomeVC.h"
#include "rides/DriverRequestsVC.h"
#include "rides/DriverTripsVC.h"
#include "rides/RequestUberTripVC.h"
#include "rides/UberDriverPopupVC.h"
#include "rides/UberMapVC.h"
#include "rides/core/TripManager.h"
#include "tourism/AddEditTourGuideVC.h"
#include "tourism/TourDateTimeSeatVC.h"
#include "tourism/TourGuideDetailsVC.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/RateDriverPopupVC.h"
#include "trips/ReasonsPopupVC.h"
#include "trips/TripDetailsVC.h"
#include "ui/AppColors.h"
#include "ui/DonePopupVC.h"
#include "ui/Localization.h"
#include "ui/PdfVC.h"
#include "ui/ScreenBase.h"
#include "wallet/ChooseTripPaymentVC.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Casts across at run time from the QObject side to the interface, so one helper works for every
// screen class whatever its other bases are. The result is null when the screen does not implement
// the interface, and also for a null screen, which is why callers can put it straight into
// EXPECT_TRUE.
LoaderErrorDelegate* loaderErrorDelegate(QObject* screen)
{
    return dynamic_cast<LoaderErrorDelegate*>(screen);
}
// Adds two lookups to the app fixture, both of which report absence instead of failing: a null
// pointer for no tab stack, an empty optional for no stored type. Both read the live state on each
// call, so call them again after a route that may have changed it.
struct CoordinatorTest : AppDelegateFixture {
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use what the fixture base
        // supplies, namely the session helper and the delegate.
        AppDelegateFixture::SetUp();
        // The homes ask for the user's trips as they load; without a session the
        // server's 401 would end it and take the tab bars down mid-test.
        storeSession(1, UserType::passenger);
        // The window is made and shown here, before any route runs, so that each test can replace
        // the root of a visible window.
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    // Gives the stack of the selected tab. It is null when the root is not a tab bar, as after
    // setLoginRoot(), or when the selected tab is not a navigation controller. The pointer belongs
    // to the current root, so fetch it anew after a call that builds another tab bar, such as
    // switchUserMode().
    NavigationController* homeNavigation() const
    {
        auto* tabs = qobject_cast<TabBarController*>(root());
        return tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
    }
    // Keeps "nothing stored" apart from a stored number. In these tests 1 goes with the captain's
    // home and 2 with the passenger's, so an empty result is a third state that the mode switch
    // has to handle too.
    std::optional<int> storedType() const
    {
        // The key is tested before it is read, because a bare integer could not tell a missing
        // value from a stored one.
        if (!defaults->contains(QStringLiteral("UserTypeID")))
            return std::nullopt;
        return defaults->integer(QStringLiteral("UserTypeID"));
    }
};

// A passenger home stack on which a route runs.
struct Scene {
    // Both pointers are borrowed from the tab bar that is the root at the time. The row loop fills
    // them for each row, so a Scene must not outlive that row's tab bar.
    NavigationController* nav = nullptr;
    // The screen on top of the stack before the row's route runs. Rows use it both as a presenter
    // and as the "any other screen" that must not become a delegate.
    ViewController* home = nullptr;
    // Pushes a screen of the given kind and returns it.
    template <typename T> T* onTop(T* screen)
    {
        // Pushed with the animation turned off, so a row can call its route right after and have
        // this screen as the top of the stack.
        nav->pushViewController(screen, false);
        return screen;
    }
    // Presents a popup from the home screen and returns it.
    template <typename T> T* presented(T* popup)
    {
        home->present(popup, false);
        return popup;
    }
};

// Returns the first screen of the tab at index if it is a T. value() yields null for an index out
// of range and the casts pass null on, so a missing tab, a tab without a stack, an empty stack and
// a screen of another class all end as nullptr rather than as a crash in here.
template <typename T> T* screenAt(TabBarController* tabs, int index)
{
    auto* nav = qobject_cast<NavigationController*>(tabs->viewControllers().value(index));
    return nav ? qobject_cast<T*>(nav->viewControllers().value(0)) : nullptr;
}
} // namespace

// Builds each bar without making it the root and compares titles and icons by position, then the
// class of each tab's first screen. Changing the order of the tabs therefore means changing the
// arrays and the index checks below together.
TEST_F(CoordinatorTest, BothTabBarsFollowTheirTables)
{
    // One expected tab: the localization key of its title and the name of its image asset. The
    // position in the array is the tab index.
    struct Tab {
        const char* titleKey;
        const char* image;
    };
    const Tab captain[] = { { "home_tab", "home" }, { "trips_tab", "trips" },
        { "requests_tab", "requests" }, { "profile_tab", "profile" }, { "more_tab", "more" } };
    const Tab passenger[] = { { "home_tab", "home" }, { "offers_tab", "offers" },
        { "reservations_tab", "reservations" }, { "profile_tab", "profile" },
        { "more_tab", "more" } };

    // These bars are never installed in the window, so the test owns them and frees them when it
    // ends, on a failed assertion as well.
    std::unique_ptr<TabBarController> c(Coordinator::makeCaptainTabBar());
    std::unique_ptr<TabBarController> p(Coordinator::makePassengerTabBar());
    // std::pair deduces a pointer from each array, which gives both pairs the same type and lets
    // them share one list. The pointer carries no length, so the count of 5 has to be checked
    // separately.
    for (auto [tabs, table] :
        { std::pair { c.get(), captain }, std::pair { p.get(), passenger } }) {
        // Fatal on purpose: the loop indexes both the tabs and the table up to 4, and a shorter
        // bar would be read past its end.
        ASSERT_EQ(tabs->viewControllers().size(), 5);
        for (int i = 0; i < 5; ++i) {
            const TabBarItem item = tabs->viewControllers()[i]->tabBarItem();
            EXPECT_EQ(item.title, L(QString::fromLatin1(table[i].titleKey)));
            // Compares two absences, so the test holds with or without the artwork. If the asset
            // "offers" exists, the tab must have an icon; if it does not, the icon must be null.
            // An icon that fails to load although its asset exists is caught.
            EXPECT_EQ(
                item.image.isNull(), !ImageAssets::exists(QString::fromLatin1(table[i].image)));
        }
    }
    EXPECT_TRUE(screenAt<DriverHomeVC>(c.get(), 0));
    // The captain's home takes the background colour in its status bar, while the trips tab next
    // to it takes the main colour, so the two values also show that the colour is set per tab.
    EXPECT_EQ(screenAt<DriverHomeVC>(c.get(), 0)->statusColor(), AppColors::background());
    EXPECT_TRUE(screenAt<DriverTripsVC>(c.get(), 1));
    EXPECT_EQ(screenAt<DriverTripsVC>(c.get(), 1)->title(), L(QStringLiteral("trips_tab")));
    EXPECT_EQ(screenAt<DriverTripsVC>(c.get(), 1)->statusColor(), AppColors::main());
    EXPECT_TRUE(screenAt<DriverRequestsVC>(c.get(), 2));
    EXPECT_TRUE(screenAt<ProfileTabVC>(c.get(), 3));
    EXPECT_TRUE(screenAt<MoreVC>(c.get(), 4));
    EXPECT_TRUE(screenAt<PassengerHomeVC>(p.get(), 0));
    EXPECT_TRUE(screenAt<PassengerOffersVC>(p.get(), 1));
    EXPECT_EQ(screenAt<PassengerOffersVC>(p.get(), 1)->title(), L(QStringLiteral("offers_tab")));
    EXPECT_TRUE(screenAt<PassengerReservationsVC>(p.get(), 2));
    EXPECT_TRUE(screenAt<ProfileTabVC>(p.get(), 3));
    EXPECT_TRUE(screenAt<MoreVC>(p.get(), 4));
}

// A feature that has not filled its makers leaves PendingScreens in its places, in
// tabs, pushes and popups alike; the other features' screens stay real.
TEST_F(CoordinatorTest, EmptyMakersGivePendingScreens)
{
    // Copies the two global maker sets as it is constructed and puts them back in its destructor.
    // That also runs when an ASSERT returns early, so later tests in the same process do not
    // inherit the emptied makers.
    struct Restore {
        Screens::Trips trips = Screens::trips;
        Screens::Profile profile = Screens::profile;
        ~Restore()
        {
            Screens::trips = trips;
            Screens::profile = profile;
        }
    } restore;
    // Emptied after the copies were taken and before any bar is built, since the tabs asked for
    // below have to meet the empty makers.
    Screens::trips = {};
    Screens::profile = {};

    std::unique_ptr<TabBarController> tabs(Coordinator::makeCaptainTabBar());
    EXPECT_TRUE(screenAt<DriverHomeVC>(tabs.get(), 0));
    // The placeholder carries the same title and status colour that the real trips screen has in
    // the tab bar test, so an unfilled tab still looks like its place in the bar.
    auto* trips = screenAt<PendingScreen>(tabs.get(), 1);
    ASSERT_TRUE(trips);
    EXPECT_EQ(trips->title(), L(QStringLiteral("trips_tab")));
    EXPECT_EQ(trips->statusColor(), AppColors::main());
    // Tabs 0 and 2 stay real because their makers are in neither of the two emptied sets; tabs 1,
    // 3 and 4 turn into placeholders.
    EXPECT_TRUE(screenAt<DriverRequestsVC>(tabs.get(), 2));
    EXPECT_TRUE(screenAt<PendingScreen>(tabs.get(), 3));
    EXPECT_TRUE(screenAt<PendingScreen>(tabs.get(), 4));

    // The same empty makers are now tried on a push and on a popup, which need an installed root
    // and its stack.
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    Coordinator::openNotifications(nav);
    auto* notifications = qobject_cast<PendingScreen*>(nav->topViewController());
    ASSERT_TRUE(notifications);
    // The placeholder that was just pushed serves as the presenter, so this covers a popup without
    // a maker over a screen without a maker.
    Coordinator::showCancelTripPopup(notifications);
    EXPECT_TRUE(qobject_cast<PendingScreen*>(notifications->presentedViewController()));
}

// Walks the stored type through none to 2, 2 to 1, 1 to 2, and none to 2 again. After the first
// two steps the home screen is checked along with the number, since the route has to change both.
TEST_F(CoordinatorTest, HomeRootAndModeSwitchFollowTheStoredType)
{
    Coordinator::setHomeRoot(); // none: passenger is stored first
    EXPECT_EQ(storedType(), 2);
    EXPECT_TRUE(qobject_cast<PassengerHomeVC*>(homeNavigation()->viewControllers().first()));
    Coordinator::switchUserMode();
    EXPECT_EQ(storedType(), 1);
    // homeNavigation() is called again here because the switch put a different tab bar at the
    // root; a stack kept from before the switch would show the old home.
    EXPECT_TRUE(qobject_cast<DriverHomeVC*>(homeNavigation()->viewControllers().first()));
    Coordinator::switchUserMode();
    EXPECT_EQ(storedType(), 2);
    // With the key gone the switch has no mode to flip. It must end at 2, so a missing type is not
    // treated as passenger, which would have flipped to 1.
    defaults->remove(QStringLiteral("UserTypeID"));
    Coordinator::switchUserMode(); // from none
    EXPECT_EQ(storedType(), 2);

    Coordinator::setLoginRoot();
    // The login root is a bare navigation controller without tabs, so homeNavigation() would give
    // null here and the root is cast directly.
    auto* nav = qobject_cast<NavigationController*>(root());
    ASSERT_TRUE(nav);
    EXPECT_TRUE(qobject_cast<LoginVC*>(nav->topViewController()));
}

// Every row of the routing table: which screen is pushed, which mode is stored, and
// that a code needing a trip id does nothing at all without one.
TEST_F(CoordinatorTest, NotificationRoutingTable)
{
    // Rows 0 and 10 lie just outside the codes 1 to 9 and must change nothing. Codes 6 and 9 are
    // the ones that leave captain mode (1) stored; they open the same two screen classes as codes
    // 5 and 4 do for the passenger.
    const struct {
        qint64 code;
        bool needsTrip;
        std::optional<int> mode; // stored afterwards, starting from passenger
        const char* pushed; // class name, or nullptr
    } rows[] = {
        { 1, false, 2, "NotificationsVC" },
        { 2, false, 2, nullptr },
        { 3, false, 2, nullptr },
        { 4, true, 2, "PrebookingTripDetailsVC" },
        { 5, true, 2, "TripDetailsVC" },
        { 6, true, 1, "TripDetailsVC" },
        { 7, true, 2, "TripDetailsVC" },
        { 8, true, 2, "TripDetailsVC" },
        { 9, true, 1, "PrebookingTripDetailsVC" },
        { 0, false, 2, nullptr },
        { 10, false, 2, nullptr },
    };
    for (const auto& row : rows) {
        // Each row runs twice, with trip id 88 and with none, because a code that needs a trip
        // must then leave both the stack and the stored mode alone.
        for (const bool withTrip : { true, false }) {
            SCOPED_TRACE(QStringLiteral("code %1 %2").arg(row.code).arg(withTrip).toStdString());
            // Type and tab bar are reset on each pass. Without that, code 6 would leave 1 stored
            // and its screen on the stack, and the following run would start from the wrong state.
            defaults->set(QStringLiteral("UserTypeID"), 2);
            Coordinator::passengerTabBar();
            NavigationController* nav = homeNavigation();
            ASSERT_TRUE(nav);
            ViewController* before = nav->topViewController();
            Coordinator::routeNotification(
                withTrip ? std::optional<qint64>(88) : std::nullopt, row.code, nav);
            // Code 6 without a trip gives false || !true, so nothing may happen; code 1 without a
            // trip gives false || !false, so it still pushes its screen.
            const bool acts = withTrip || !row.needsTrip;
            // The expected mode is the row's own when the route acts and the starting 2 when it
            // does not. For code 6 that is 1 with the trip and 2 without it.
            EXPECT_EQ(storedType(), acts ? row.mode : std::optional<int>(2));
            ViewController* top = nav->topViewController();
            if (row.pushed && acts) {
                ASSERT_NE(top, before);
                // Compares the run-time class name, so the table can hold plain strings. The match
                // is exact: a subclass with its own meta-object would fail where a qobject_cast
                // would accept it.
                EXPECT_STREQ(top->metaObject()->className(), row.pushed);
                EXPECT_TRUE(top->hidesBottomBarWhenPushed());
                // Two of the three screen classes in the table carry a trip id. The casts pick
                // them out and check that 88 reached the screen; NotificationsVC matches neither
                // and is left at the class check.
                if (auto* details = qobject_cast<TripDetailsVC*>(top)) {
                    EXPECT_EQ(details->tripId(), 88);
                }
                if (auto* details = qobject_cast<PrebookingTripDetailsVC*>(top)) {
                    EXPECT_EQ(details->tripId(), 88);
                }
            } else {
                EXPECT_EQ(top, before);
            }
            // The tab bar is not rebuilt by a mode change.
            EXPECT_TRUE(qobject_cast<PassengerHomeVC*>(nav->viewControllers().first()));
        }
    }
    // Codes 2 and 3 are for captains only: this passenger's loop asks for nothing.
    ASSERT_TRUE(server.waitIdle());
    // Read after the server has gone idle. Looking earlier could pass merely because a request was
    // still on its way.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/addCurrentLocation")).isEmpty());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/GetArroundMeOfferTrips")).isEmpty());
}

// Starts from a stack three deep and expects exactly two screens afterwards, so going back from
// the map leads home and not to the details of a trip.
TEST_F(CoordinatorTest, OpenUberMapLeavesTheRootAndTheMap)
{
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    ViewController* home = nav->viewControllers().first();
    // Two screens are pushed, not one, so that a route which just swapped the top screen would
    // leave three and fail the size check.
    nav->pushViewController(new TripDetailsVC(1), false);
    nav->pushViewController(new TripDetailsVC(2), false);
    TripDetailsCodableModel trip;
    trip.tripId = 9;
    // The second argument comes back as isDriver() on the map, and the trip as a whole is handed
    // over, shown by its id 9.
    Coordinator::openUberMap(trip, true, nav);
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->viewControllers()[0], home);
    auto* map = qobject_cast<UberMapVC*>(nav->viewControllers()[1]);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->trip().tripId, 9);
    EXPECT_TRUE(map->isDriver());
    EXPECT_TRUE(map->hidesBottomBarWhenPushed());
    Coordinator::openUberMap(trip, false, nullptr); // nothing, no crash
}

// Covers three cases of one route: no popup for a passenger, a popup for a captain, and an open
// popup that gets the new list in place of a second popup on top of it.
TEST_F(CoordinatorTest, OfferPopupOnlyForCaptainsAndReplacedWhenOpen)
{
    Coordinator::passengerTabBar();
    ViewController* home = homeNavigation()->topViewController();
    OfferTripCodableModel offer;
    offer.id = 5;
    Coordinator::showOfferTripPopup({ offer }, home);
    EXPECT_FALSE(home->presentedViewController());

    // Just the stored number changes; the passenger's tab bar is still on screen. The popup that
    // now appears shows that the route goes by the stored type and not by the root.
    defaults->set(QStringLiteral("UserTypeID"), 1);
    Coordinator::showOfferTripPopup({ offer }, home);
    auto* popup = qobject_cast<OfferTripPopupVC*>(home->presentedViewController());
    ASSERT_TRUE(popup);
    OfferTripCodableModel second;
    second.id = 6;
    // Here the presenter is the offer popup itself. Its list grows from one offer to two and it
    // presents nothing, so new offers refresh the open popup.
    Coordinator::showOfferTripPopup({ offer, second }, popup);
    EXPECT_EQ(popup->offers().size(), 2);
    EXPECT_FALSE(popup->presentedViewController());
    Coordinator::showOfferTripPopup({ offer }, nullptr);
}

// Stacks home, done popup and offer popup, then accepts through the delegate. The done popup is
// the presenter, but the home under it must get the answer, take down both popups and open the
// map.
TEST_F(CoordinatorTest, AnOfferOverAnotherPopupIsTakenByTheBaseScreenUnderIt)
{
    // The type is stored as captain before the bar is built, since the offer route shows nothing
    // to a passenger.
    defaults->set(QStringLiteral("UserTypeID"), 1);
    Coordinator::captainTabBar();
    NavigationController* nav = homeNavigation();
    ViewController* home = nav->topViewController();
    // A precondition for the rest: the home must implement the delegate interface, or there would
    // be no screen under the popups to take the offer.
    ASSERT_TRUE(dynamic_cast<OfferTripPopupVCDelegate*>(home));
    Coordinator::showDonePopup(DoneTypes::promo_code_success, home);
    auto* done = qobject_cast<DonePopupVC*>(home->presentedViewController());
    ASSERT_TRUE(done);

    OfferTripCodableModel offer;
    offer.id = 5;
    Coordinator::showOfferTripPopup({ offer }, done);
    auto* popup = qobject_cast<OfferTripPopupVC*>(done->presentedViewController());
    ASSERT_TRUE(popup);
    // The delegate is cast back to QObject before comparing, because with several base classes the
    // interface part of an object can have a different address from its QObject part.
    ASSERT_EQ(dynamic_cast<QObject*>(popup->offerDelegate()), home);

    TripDetailsCodableModel trip;
    trip.tripId = 31;
    // Calls the delegate directly, as if the offer had been accepted, so the test needs neither a
    // tap nor a server answer and can choose trip 31 itself.
    popup->offerDelegate()->offerTripPopupDidAccept(trip);
    // Closing the popups and pushing the map may take some turns of the event loop, so both are
    // waited for. Two screens on the stack means the home and the map.
    ASSERT_TRUE(waitFor([&] { return home->presentedViewController() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    auto* map = qobject_cast<UberMapVC*>(nav->topViewController());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->trip().tripId, 31);
}

// A route sets a delegate just when the presenter is of a class it knows for that popup. Each half
// pairs a popup with a presenter, and the home serves as the one that gets no callback.
TEST_F(CoordinatorTest, PopupsGetADelegateOnlyFromTheirListedPresenters)
{
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    ViewController* home = nav->topViewController();
    Coordinator::showDonePopup(DoneTypes::promo_code_success, home);
    auto* done = qobject_cast<DonePopupVC*>(home->presentedViewController());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->type, DoneTypes::promo_code_success);
    EXPECT_FALSE(done->delegate);
    EXPECT_EQ(
        done->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    // Closed, with pending events run, before the next screen is pushed, so the second done popup
    // is not mixed up with this one.
    done->dismiss(false);
    drainEvents();

    auto* chooser = new ChooseTripTypeVC(PrebookingAndCarboolingTripsModel {},
        std::make_shared<PreboookingRequestModel>(TripTypes::prebookingTrip));
    nav->pushViewController(chooser, false);
    Coordinator::showDonePopup(DoneTypes::trip_alert_created, chooser);
    done = qobject_cast<DonePopupVC*>(chooser->presentedViewController());
    ASSERT_TRUE(done);
    // The cast turns the chooser into the delegate interface, so both sides are pointers of the
    // same type and the comparison is between like addresses.
    EXPECT_EQ(done->doneDelegate(), static_cast<DonePopupVCDelegate*>(chooser));

    // This popup class is pushed like an ordinary screen here. The delegate depends on the
    // presenter's class and not on how the presenter itself was shown.
    auto* cancel = new CancelTripPopupVC;
    nav->pushViewController(cancel, false);
    Coordinator::showReasonsPopup(cancel);
    auto* reasons = qobject_cast<ReasonsPopupVC*>(cancel->presentedViewController());
    ASSERT_TRUE(reasons);
    EXPECT_EQ(reasons->reasonsDelegate(), static_cast<ReasonsPopupVCDelegate*>(cancel));
    Coordinator::showReasonsPopup(nullptr);
}

TEST_F(CoordinatorTest, ObligationsAndParcelsReadTheStoredMetadata)
{
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    // Each case is one step closer to a usable document: no settings list, an empty list, an entry
    // without the address, an address that is not usable, and a good one. The first four must
    // leave the stack as it was, and must not crash on the missing parts.
    const struct {
        const char* meta;
        bool opens;
    } cases[] = {
        { "{}", false },
        { R"({"ApplicationSettings":[]})", false },
        { R"({"ApplicationSettings":[{"Id":1}]})", false },
        { R"({"ApplicationSettings":[{"ObligationsURL":"not a url"}]})", false },
        { R"({"ApplicationSettings":[{"ObligationsURL":"https://tavro.example/o.pdf"}]})", true },
    };
    for (const auto& c : cases) {
        // Replaces the shared metadata for each case, and the route is called after that. The
        // object outlives this test, so a test that depends on metadata has to set its own.
        AppConstants::shared().appMetaData
            = MetaDataModel::fromJson(QJsonDocument::fromJson(c.meta).object());
        // Taken anew for each case, so the check is about growth by one or none and does not
        // depend on what earlier cases left on the stack.
        const int before = int(nav->viewControllers().size());
        Coordinator::routeMoreItem(MoreItemType::obligations, nav);
        EXPECT_EQ(int(nav->viewControllers().size()), before + (c.opens ? 1 : 0)) << c.meta;
    }
    // The last case is the one that opens something, so its document is still on top after the
    // loop.
    auto* pdf = qobject_cast<PdfVC*>(nav->topViewController());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->url(), QUrl(QStringLiteral("https://tavro.example/o.pdf")));
    EXPECT_EQ(pdf->title(), L(QStringLiteral("obligations")));
}

// The rows of the home services, the personal profile, the profile tab and the More
// menu: which screen is pushed (hiding the tab bar), with which title and status colour;
// rows that belong to their own screens push nothing.
TEST_F(CoordinatorTest, MenuRowsPushTheirScreens)
{
    // Real screens ask the server for their content; a session keeps them from ending it.
    storeSession(1, UserType::passenger);
    const QColor main = AppColors::main();
    const QColor background = AppColors::background();
    using Route = std::function<void(NavigationController*)>;
    // A row without a class name expects no push. An empty title or colour means "not checked",
    // not "must be empty", so a new row should fill these in where the screen has them.
    const struct {
        const char* name;
        // The lambdas take auto*, and storing them as this function type fixes the parameter as
        // NavigationController*. That is also what lets the loop pass a plain nullptr, from which
        // auto* alone could not deduce a type.
        Route route;
        const char* pushed; // class name, or nullptr for no screen
        const char* titleKey; // nullptr: not checked
        std::optional<QColor> colour;
    } rows[] = {
        { "request_ride",
            [](auto* nav) { Coordinator::routeService(ServiceType::request_ride, nav); },
            "RequestUberTripVC", nullptr, std::nullopt },
        { "request_prebooking_trip",
            [](auto* nav) { Coordinator::routeService(ServiceType::request_prebooking_trip, nav); },
            // The screen keeps its own title whatever key it was opened with.
            "requestCarpoolingOrPrebookingTripVC", "Request Ride", background },
        { "request_tour_guide",
            [](auto* nav) { Coordinator::routeService(ServiceType::request_tour_guide, nav); },
            "TourismAreasVC", "tourism", main },
        { "request_delivery_packages",
            [](auto* nav) {
                Coordinator::routeService(ServiceType::request_delivery_packages, nav);
            },
            nullptr, nullptr, std::nullopt },
        { "edit_profile",
            [](auto* nav) {
                Coordinator::routePersonalProfileItem(PersonalProfileItemType::edit_profile, nav);
            },
            "EditProfileVC", "edit_profile", main },
        { "rates",
            [](auto* nav) {
                Coordinator::routePersonalProfileItem(PersonalProfileItemType::rates, nav);
            },
            "ReviewsVC", "rates", main },
        { "favorites",
            [](auto* nav) {
                Coordinator::routePersonalProfileItem(PersonalProfileItemType::favorites, nav);
            },
            "UserPreferencesVC", "favorites", main },
        { "identity",
            [](auto* nav) {
                Coordinator::routePersonalProfileItem(PersonalProfileItemType::identity, nav);
            },
            "UploadIdentityVC", "identity", main },
        { "verifications",
            [](auto* nav) {
                Coordinator::routePersonalProfileItem(PersonalProfileItemType::verifications, nav);
            },
            "VerifyUserVC", "verifications", main },
        { "my_profile",
            [](auto* nav) {
                Coordinator::routeProfileTabItem(ProfileTabItemType::my_profile, nav);
            },
            "PersonalProfileVC", "my_profile", main },
        { "manage_cars",
            [](auto* nav) {
                Coordinator::routeProfileTabItem(ProfileTabItemType::manage_cars, nav);
            },
            "CarsViewController", "car_management", main },
        { "wallet",
            [](auto* nav) { Coordinator::routeProfileTabItem(ProfileTabItemType::wallet, nav); },
            "WalletVC", "wallet", main },
        { "saved_places",
            [](auto* nav) {
                Coordinator::routeProfileTabItem(ProfileTabItemType::saved_places, nav);
            },
            "AddressesVC", "saved_places", main },
        { "register_as_vondar",
            [](auto* nav) {
                Coordinator::routeProfileTabItem(ProfileTabItemType::register_as_vondar, nav);
            },
            "AddEditTourGuideVC", "register_as_vondar", main },
        { "delete_account",
            [](auto* nav) {
                Coordinator::routeProfileTabItem(ProfileTabItemType::delete_account, nav);
            },
            nullptr, nullptr, std::nullopt },
        { "logout",
            [](auto* nav) { Coordinator::routeProfileTabItem(ProfileTabItemType::logout, nav); },
            nullptr, nullptr, std::nullopt },
        { "contact_us",
            [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::contact_us, nav); },
            "ContactusVC", "contact_us", main },
        { "terms_and_conditions",
            [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::terms_and_conditions, nav); },
            "TermsViewController", "terms_and_conditions", main },
        { "about_app", [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::about_app, nav); },
            "TermsViewController", "about_app", main },
        { "earn_from_app",
            [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::earn_from_app, nav); },
            "ReferralCodeVC", "earn_from_app", main },
        { "faq", [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::faq, nav); }, "FaqsVC",
            "faq", main },
        { "language", [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::language, nav); },
            nullptr, nullptr, std::nullopt },
        { "biometric", [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::biometric, nav); },
            nullptr, nullptr, std::nullopt },
        { "emergency", [](auto* nav) { Coordinator::routeMoreItem(MoreItemType::emergency, nav); },
            nullptr, nullptr, std::nullopt },
    };
    // Signed in, as the profile and more tabs are: the screens these rows open load the
    // user's data, and a refused request would end the session under the test.
    storeSession(1, UserType::passenger);
    // No parcel number in the metadata: the parcel service opens nothing.
    AppConstants::shared().appMetaData = MetaDataModel {};
    Coordinator::passengerTabBar();
    NavigationController* nav = homeNavigation();
    ASSERT_TRUE(nav);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the tab's root, so "before" is the same home screen every time and
        // the screen left by the previous row cannot hide a missing push.
        nav->popToRootViewController(false);
        ViewController* before = nav->topViewController();
        row.route(nav);
        ViewController* top = nav->topViewController();
        if (!row.pushed) {
            EXPECT_EQ(top, before);
            // Rows without a screen are finished here; the checks below need a newly pushed one to
            // look at.
            continue;
        }
        ASSERT_NE(top, before);
        EXPECT_STREQ(top->metaObject()->className(), row.pushed);
        EXPECT_TRUE(top->hidesBottomBarWhenPushed());
        // Queued events run before the title and colour are read, so values that a screen sets in
        // deferred work are counted.
        drainEvents();
        if (row.titleKey) {
            EXPECT_EQ(top->title(), L(QString::fromLatin1(row.titleKey)));
        }
        if (row.colour) {
            // The colour is read through whichever of the two classes the screen has. A screen of
            // neither kind leaves this empty, and the comparison then fails against the row's
            // colour instead of being skipped.
            std::optional<QColor> colour;
            if (auto* base = qobject_cast<BaseVCWithoutBackgroundColor*>(top))
                colour = base->statusColor();
            else if (auto* pending = qobject_cast<PendingScreen*>(top))
                colour = pending->statusColor();
            EXPECT_EQ(colour, row.colour);
        }
        // Every row is also a safe no-op without a navigation controller.
        row.route(nullptr);
    }

    // A registered tour guide gets no application form.
    UserModel expert;
    // The table showed that the same menu row opens the form for a user without this flag, so the
    // flag is what makes the difference below.
    expert.isTourismExpert = true;
    // The user object is shared by the whole process, so it is cleared again at the end of the
    // test.
    AppUser::shared().setUserData(expert);
    nav->popToRootViewController(false);
    ViewController* home = nav->topViewController();
    Coordinator::routeProfileTabItem(ProfileTabItemType::register_as_vondar, nav);
    // Events are run before looking, so a push that came late would still be noticed.
    drainEvents();
    EXPECT_EQ(nav->topViewController(), home);
    AppUser::shared().setUserData(std::nullopt);
}

// The hub's screens and popups opened from other screens: which screen each route
// opens, where (pushed on the stack or presented, and how), with which title, and
// which presenting screen becomes its delegate. A route without a place to open
// its screen opens nothing.
TEST_F(CoordinatorTest, ScreenAndPopupRoutesOpenTheirScreens)
{
    // Real screens ask the server for their content; a session keeps them from ending it.
    storeSession(1, UserType::passenger);
    using Style = ViewController::ModalPresentationStyle;
    // Tells the loop where to look for the screen: on top of the stack, over the presenter that
    // the route returned, or nowhere, with the stack no deeper than before.
    enum class Where { pushed, presented, nothing };
    // A row first arranges its own presenter and then calls one route. Neighbouring rows often
    // differ in the presenter alone, which shows which screens are taken as delegates and which
    // are not.
    const struct {
        const char* name;
        // Runs the route; returns the screen it presents from (nullptr: a push).
        std::function<ViewController*(Scene&)> route;
        Where where;
        const char* opened; // class name
        QString title; // empty: not checked
        // Set for the presented rows, where the loop compares it; pushed rows leave it empty
        // because a push has no presentation style.
        std::optional<Style> style;
        // The screen the opened one must have as delegate, nullptr for none; the
        // delegate is read through the opened screen's own accessor.
        std::function<QObject*(ViewController* opened)> delegateOf;
        // Evaluated after the route has run, so it can find screens that the row itself put on the
        // stack or over the home. A row without delegateOf leaves this empty too, as the loop then
        // never calls it.
        std::function<QObject*(Scene&)> expectedDelegate;
    } rows[] = {
        { "payment from the tour seat step",
            [](Scene& s) {
                auto* presenter = new TourDateTimeSeatPresenter({});
                // The presenter is made before its screen, so it gets its parent afterwards. As a
                // child of the screen it is deleted together with it when the tab bar goes.
                presenter->setParent(s.onTop(new TourDateTimeSeatVC(presenter, Qt::white)));
                Coordinator::openChooseTripPayment(TripPaymentTypes::wallet, {}, s.nav, nullptr);
                return nullptr;
            },
            Where::pushed, "ChooseTripPaymentVC", L(QStringLiteral("trip_payment_screen_title")),
            {},
            [](ViewController* v) {
                // The stack is home, seat step, payment at this point, so index 1 in the expected
                // value is the seat step. The route received no presenter and had to find this
                // delegate on the stack.
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene& s) -> QObject* { return s.nav->viewControllers().value(1); } },
        { "payment from the car picker with a stack",
            [](Scene& s) {
                auto* picker = s.presented(new PickCarPopupVC);
                // Both a stack and a presenter are given. The stack decides where the screen
                // opens, so it is pushed, while the picker still becomes its delegate.
                Coordinator::openChooseTripPayment(TripPaymentTypes::cash, {}, s.nav, picker);
                return nullptr;
            },
            Where::pushed, "ChooseTripPaymentVC", {}, {},
            [](ViewController* v) {
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene& s) -> QObject* { return s.home->presentedViewController(); } },
        { "payment from the car picker alone",
            [](Scene& s) {
                auto* picker = s.presented(new PickCarPopupVC);
                // Without a stack the same picker is used as the presenter as well, so the payment
                // screen appears over it and the picker is returned for the loop to look at.
                Coordinator::openChooseTripPayment(TripPaymentTypes::cash, {}, nullptr, picker);
                return picker;
            },
            Where::presented, "ChooseTripPaymentVC", {}, Style::OverCurrentContext,
            [](ViewController* v) {
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene& s) -> QObject* { return s.home->presentedViewController(); } },
        { "payment from trip details",
            [](Scene& s) {
                // Trip details goes to index 1 and payment to index 2, so the expected delegate is
                // again the screen directly below the new one.
                s.onTop(new TripDetailsVC(5));
                Coordinator::openChooseTripPayment(TripPaymentTypes::cash, {}, s.nav, nullptr);
                return nullptr;
            },
            Where::pushed, "ChooseTripPaymentVC", {}, {},
            [](ViewController* v) {
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene& s) -> QObject* { return s.nav->viewControllers().value(1); } },
        { "payment from any other screen",
            [](Scene& s) {
                // The home is on top and is not a payment delegate, so the screen opens as usual
                // but with a null delegate.
                Coordinator::openChooseTripPayment(TripPaymentTypes::cash, {}, s.nav, nullptr);
                return nullptr;
            },
            Where::pushed, "ChooseTripPaymentVC", {}, {},
            [](ViewController* v) {
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene&) -> QObject* { return nullptr; } },
        { "payment over another popup",
            [](Scene& s) {
                auto* popup = s.presented(new CancelTripPopupVC);
                // Opened over the popup just as over the car picker, but this popup class is not a
                // payment delegate. Presenting a screen and answering for it are separate
                // questions.
                Coordinator::openChooseTripPayment(TripPaymentTypes::wallet, {}, nullptr, popup);
                return popup;
            },
            Where::presented, "ChooseTripPaymentVC", {}, Style::OverCurrentContext,
            [](ViewController* v) {
                return qobject_cast<ChooseTripPaymentVC*>(v)->delegate.data();
            },
            [](Scene&) -> QObject* { return nullptr; } },
        { "payment with nowhere to open",
            [](Scene&) {
                Coordinator::openChooseTripPayment(TripPaymentTypes::cash, {}, nullptr, nullptr);
                return nullptr;
            },
            Where::nothing, nullptr, {}, {}, {}, {} },
        { "top-up methods on the stack",
            [](Scene& s) {
                // No title is given, so the screen falls back to the text of "charge_button". The
                // next row passes the key "wallet" and gets that key's text instead.
                Coordinator::openChargeTypes(std::nullopt, s.nav, nullptr);
                return nullptr;
            },
            Where::pushed, "ChargeTypesVC", L(QStringLiteral("charge_button")), {}, {}, {} },
        { "top-up methods over a screen, with a title",
            [](Scene& s) {
                Coordinator::openChargeTypes(QStringLiteral("wallet"), nullptr, s.home);
                return s.home;
            },
            Where::presented, "ChargeTypesVC", L(QStringLiteral("wallet")), Style::FullScreen, {},
            {} },
        { "top-up methods with nowhere to open",
            [](Scene&) {
                Coordinator::openChargeTypes(std::nullopt, nullptr, nullptr);
                return nullptr;
            },
            Where::nothing, nullptr, {}, {}, {}, {} },
        { "chat",
            [](Scene& s) {
                ChatPartner partner;
                partner.partnerName = QStringLiteral("Khalid");
                // The id 31 is looked for again in the chat presenter by the loop below, so change
                // both together.
                partner.tripId = 31;
                Coordinator::openChat(partner, s.nav);
                return nullptr;
            },
            Where::pushed, "ChatVC", {}, {}, {}, {} },
        { "tour guide details",
            [](Scene& s) {
                TourGuideModel guide;
                // The ids differ, 4 for the guide and 2 for the area, so the check in the loop
                // would notice if the two were mixed up.
                guide.id = 4;
                AreaModel area;
                area.id = 2;
                Coordinator::openTourGuideDetails(guide, area, s.nav);
                return nullptr;
            },
            Where::pushed, "TourGuideDetailsVC", L(QStringLiteral("trip_details_screen_title")), {},
            {}, {} },
        { "tour date, time and seats",
            [](Scene& s) {
                Coordinator::openTourDateTimeSeat({ { QStringLiteral("TourId"), 4 } }, s.nav);
                return nullptr;
            },
            Where::pushed, "TourDateTimeSeatVC", {}, {}, {}, {} },
        { "location popup from a trip request",
            [](Scene& s) {
                auto* request = s.onTop(new requestCarpoolingOrPrebookingTripVC(
                    QStringLiteral("book_in_advance"), AppColors::background()));
                Coordinator::showChooseLocationPopup(LocationType::pickup, request);
                return request;
            },
            Where::presented, "ChooseLocationPopup", {}, Style::OverFullScreen,
            [](ViewController* v) {
                return qobject_cast<ChooseLocationPopup*>(v)->delegate.data();
            },
            [](Scene& s) -> QObject* { return s.nav->topViewController(); } },
        { "location popup from another screen",
            [](Scene& s) {
                Coordinator::showChooseLocationPopup(LocationType::pickup, s.home);
                return s.home;
            },
            Where::presented, "ChooseLocationPopup", {}, Style::OverFullScreen,
            [](ViewController* v) {
                return qobject_cast<ChooseLocationPopup*>(v)->delegate.data();
            },
            [](Scene&) -> QObject* { return nullptr; } },
        { "cancel popup from the captain's ride popup",
            [](Scene& s) {
                // The ride popup hangs over the home and the cancel popup over the ride popup. The
                // expected delegate is therefore what the home presents, not the home.
                auto* ride = s.presented(new UberDriverPopupVC);
                Coordinator::showCancelTripPopup(ride);
                return ride;
            },
            Where::presented, "CancelTripPopupVC", {}, Style::OverFullScreen,
            [](ViewController* v) { return qobject_cast<CancelTripPopupVC*>(v)->delegate.data(); },
            [](Scene& s) -> QObject* { return s.home->presentedViewController(); } },
        { "cancel popup from another screen",
            [](Scene& s) {
                Coordinator::showCancelTripPopup(s.home);
                return s.home;
            },
            Where::presented, "CancelTripPopupVC", {}, Style::OverFullScreen,
            [](ViewController* v) { return qobject_cast<CancelTripPopupVC*>(v)->delegate.data(); },
            [](Scene&) -> QObject* { return nullptr; } },
        { "rating popup from trip details",
            [](Scene& s) {
                auto* details = s.onTop(new TripDetailsVC(5));
                PersonModel person;
                person.id = 8;
                Coordinator::showRateDriverPopup(person, details);
                return details;
            },
            Where::presented, "RateDriverPopupVC", {}, Style::OverFullScreen,
            [](ViewController* v) { return qobject_cast<RateDriverPopupVC*>(v)->delegate.data(); },
            [](Scene& s) -> QObject* { return s.nav->topViewController(); } },
        { "rating popup from the ride map",
            [](Scene& s) {
                // The ride map is the second screen class that takes the rating answer, next to
                // trip details above; the row after this one shows the home getting none.
                auto* map = s.onTop(new UberMapVC(TripDetailsCodableModel {}, false));
                Coordinator::showRateDriverPopup(PersonModel {}, map);
                return map;
            },
            Where::presented, "RateDriverPopupVC", {}, Style::OverFullScreen,
            [](ViewController* v) { return qobject_cast<RateDriverPopupVC*>(v)->delegate.data(); },
            [](Scene& s) -> QObject* { return s.nav->topViewController(); } },
        { "rating popup from another screen",
            [](Scene& s) {
                Coordinator::showRateDriverPopup(PersonModel {}, s.home);
                return s.home;
            },
            Where::presented, "RateDriverPopupVC", {}, Style::OverFullScreen,
            [](ViewController* v) { return qobject_cast<RateDriverPopupVC*>(v)->delegate.data(); },
            [](Scene&) -> QObject* { return nullptr; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh root for each row drops the screens and popups of the row before. The scene has
        // to be filled after this call, since its pointers lead into the new bar.
        Coordinator::passengerTabBar();
        Scene scene { homeNavigation(), nullptr };
        ASSERT_TRUE(scene.nav);
        scene.home = scene.nav->topViewController();
        const qsizetype depth = scene.nav->viewControllers().size();
        ViewController* from = row.route(scene);
        drainEvents();
        ViewController* opened = nullptr;
        if (row.where == Where::pushed) {
            opened = scene.nav->topViewController();
            ASSERT_TRUE(opened);
            // Greater than, not exactly one more, because some rows push their own presenter
            // first: from trip details the stack goes from 1 to 3 screens, from the home just to
            // 2.
            EXPECT_GT(scene.nav->viewControllers().size(), depth);
            EXPECT_TRUE(opened->hidesBottomBarWhenPushed());
        } else if (row.where == Where::presented) {
            // A presented row must return its presenter, otherwise there is no screen to ask for
            // the popup.
            ASSERT_TRUE(from);
            opened = from->presentedViewController();
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened->modalPresentationStyle(), row.style);
        } else {
            EXPECT_EQ(scene.nav->viewControllers().size(), depth);
            if (from) {
                EXPECT_FALSE(from->presentedViewController());
            }
            // Nothing was opened, so the checks below have no screen to work on.
            continue;
        }
        EXPECT_STREQ(opened->metaObject()->className(), row.opened);
        if (!row.title.isEmpty()) {
            EXPECT_EQ(opened->title(), row.title);
        }
        if (row.delegateOf) {
            // Both sides are null where no delegate is wanted, so an unexpected delegate fails the
            // row just as a missing one does.
            EXPECT_EQ(row.delegateOf(opened), row.expectedDelegate(scene));
        }
        // A presenter can drive whatever the hub opened.
        EXPECT_TRUE(loaderErrorDelegate(opened));
        if (auto* chat = qobject_cast<ChatVC*>(opened)) {
            ASSERT_TRUE(chat->presenter()->partner());
            EXPECT_EQ(chat->presenter()->partner()->tripId, 31);
            // The link must run both ways: the screen holds the presenter, and the presenter
            // points back to this same screen, through which it shows its results.
            EXPECT_EQ(chat->presenter()->viewObject(), chat);
            // The text of a back button comes from the screen underneath, not from the one on top.
            // The entry at size minus 2 must therefore carry a back item with an empty title for
            // the chat to show a bare arrow.
            ViewController* below
                = scene.nav->viewControllers().value(scene.nav->viewControllers().size() - 2);
            ASSERT_TRUE(below->navigationItem()->backBarButtonItem());
            EXPECT_TRUE(below->navigationItem()->backBarButtonItem()->title().isEmpty());
        }
        if (auto* guide = qobject_cast<TourGuideDetailsVC*>(opened)) {
            EXPECT_EQ(guide->presenter()->guide().id, 4);
            EXPECT_EQ(guide->presenter()->area().id, 2);
        }
        if (auto* seats = qobject_cast<TourDateTimeSeatVC*>(opened)) {
            // The value went in through the route's parameter map and is read back from the
            // presenter, which shows that the map was passed on with its key unchanged.
            EXPECT_EQ(seats->presenter()->parameters().value(QStringLiteral("TourId")).toInt(), 4);
        }
        if (auto* payment = qobject_cast<ChooseTripPaymentVC*>(opened)) {
            EXPECT_TRUE(payment->presenter());
        }
    }
    // Popups need a presenting screen.
    Coordinator::showChooseLocationPopup(LocationType::pickup, nullptr);
    // These calls have no result to compare. The test passes them by returning, which is the rule
    // for each of these routes when there is neither a presenter nor a stack.
    Coordinator::showCancelTripPopup(nullptr);
    Coordinator::showRateDriverPopup(PersonModel {}, nullptr);
    Coordinator::openChat(ChatPartner {}, nullptr);
    Coordinator::openTourGuideDetails({}, {}, nullptr);
    Coordinator::openTourDateTimeSeat({}, nullptr);
}

// The forced-update button opens the configured store page; the "service not working"
// popup says so and goes back.
TEST_F(CoordinatorTest, ForcedUpdateOpensTheStoreAndTheServicePopupGoesBack)
{
    QList<QUrl> opened;
    // The handler records each address in the local list and reports success, so the test sees
    // what would have been opened. It holds a reference to that list and must be removed before
    // the list goes out of scope.
    UrlOpener::setHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    Coordinator::passengerTabBar();
    ViewController* home = homeNavigation()->topViewController();
    auto* update = new ForceUpdateVC;
    home->present(update, false);
    drainEvents();
    ASSERT_TRUE(update->updateButton());
    ASSERT_TRUE(UserTaps::tap(update->updateButton()));
    // Exactly one, so a tap that triggered the button twice would fail. It is also fatal, because
    // first() needs a non-empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://store.example/tavro")));
    // The same home presents the second popup below, so the first has to be gone, with its events
    // run, before that.
    update->dismiss(false);
    drainEvents();
    // Removes the handler while the list it refers to is still alive; nothing after this point
    // opens an address.
    UrlOpener::setHandler({});

    auto* popup = new ServiceUnavailablePopupVC;
    home->present(popup, false);
    drainEvents();
    ASSERT_TRUE(popup->messagelabel());
    EXPECT_EQ(popup->messagelabel()->text(), L(QStringLiteral("Tavro_Service_Not_Working_Now")));
    // Guards the line above: if a missing translation came back as the key itself, both sides
    // there would be equal and the check would pass. The text must therefore also differ from the
    // key.
    EXPECT_NE(popup->messagelabel()->text(), QStringLiteral("Tavro_Service_Not_Working_Now"));
    EXPECT_EQ(popup->backButton()->text(), L(QStringLiteral("Back")));
    ASSERT_TRUE(UserTaps::tap(popup->backButton()));
    // The tap may close the popup over several turns of the event loop, so the test waits until
    // the home presents nothing.
    EXPECT_TRUE(waitFor([&] { return home->presentedViewController() == nullptr; }));
}
