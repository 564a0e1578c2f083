// The base screens on real widgets offscreen: status colour, trip-update forwarding,
// the offer-taken path, titles, bar items and the transparent bar.
#include "app/BaseVC.h"
#include "app/BaseTabBarWithSideMenu.h"
#include "app/BaseVCWithNavItems.h"
#include "app/ViewControllerWithTitle.h"
#include "app/ViewControllerWithTransparentNav.h"
#include "app/core/TripUpdates.h"
#include "app/core/UpdateTripForHub.h"
#include "auth/core/AppUser.h"
#include "platform/KeychainStore.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"
#include "profile/NotificationsVC.h"
#include "rides/UberMapPresenter.h"
#include "rides/UberMapVC.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "trips/TripDetailsVC.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The tests post under this name and also count its observers, so it has to match the name the
// base screens register with. With another string the counts would stay 0 and no update would
// arrive.
const QString tripStatus = QStringLiteral("updateTripStatus");

UserModel user()
{
    UserModel u;
    u.id = 3;
    Token t;
    t.accessToken = QStringLiteral("tok-base");
    u.token = QList<Token> { t };
    return u;
}

class BaseVCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Animations::setInstant(true);
        // The keychain is swapped in before reload(), so the shared user is read from this test's
        // own empty store and the test starts logged out. The other way round, reload() would read
        // whatever keychain was installed before.
        KeychainStore::setShared(keychain);
        AppUser::shared().reload();
        Application::shared().setState(Application::State::Active);
        // Only deliveries whose top screen is an UberMapVC are recorded. An empty list therefore
        // means that no ride map got an update, not that TripUpdates emitted nothing.
        QObject::connect(&TripUpdates::shared(), &TripUpdates::delivered, &observer,
            [this](QObject* topScreen, const UpdateTripForHub& update) {
                if (auto* map = qobject_cast<UberMapVC*>(topScreen))
                    forwarded.append({ map, update });
            });
    }
    void TearDown() override
    {
        // The screens go first, and the events they leave behind are drained while the user and
        // the keychain are still in place. The keychain is detached last because reload() still
        // reads from it.
        window.reset();
        drainEvents();
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    void login() { AppUser::shared().saveUser(user()); }
    // Shows root in a fresh key window.
    void show(ViewController* root)
    {
        // Assigning a new window destroys the one before, with what it showed, so a test can call
        // show() more than once and backdrop() reads only the latest window.
        window = std::make_unique<Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        ASSERT_TRUE(waitFor([&] { return root->isAppeared(); }));
    }
    // Only the trip id varies, which lets a test tell which post arrived. The status is fixed at
    // 2, and the ride map test checks for that value.
    void postUpdate(qint64 tripId)
    {
        UpdateTripForHub update;
        update.tripId = tripId;
        update.tripStatusId = 2;
        NotificationCenter::shared().post(tripStatus, QVariant::fromValue(update));
    }
    // Reads the palette of the tagged view rather than drawn pixels. If the window has no such
    // view the result is an invalid colour, which equals none of the expected ones, so the check
    // fails instead of dereferencing null.
    QColor backdrop() const
    {
        QWidget* view = viewWithTag(window.get(), 5111);
        return view ? view->palette().color(QPalette::Window) : QColor();
    }
    // Only the id is filled in. A status found later on a map's trip must then have come from an
    // update.
    TripDetailsCodableModel trip(qint64 id) const
    {
        TripDetailsCodableModel t;
        t.tripId = id;
        return t;
    }

    TestDefaults defaults;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    std::unique_ptr<Window> window;
    // The map pointers are not owned. They are good for comparing only while the window still
    // holds the screens.
    QList<QPair<UberMapVC*, UpdateTripForHub>> forwarded;
    // Context object of the connection made in SetUp. Declared after forwarded, it is destroyed
    // before it, so the connection is gone before the list its lambda appends to.
    QObject observer;
};

} // namespace

TEST_F(BaseVCTest, ForwardsTripUpdatesOnlyWhenTheRideMapIsOnTop)
{
    // The login has to come before show(): a base screen decides whether to listen at the moment
    // it is shown, and a later login does not make it start.
    login();
    auto* home = new BaseVC(AppColors::main());
    show(new NavigationController(home));
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 1);

    postUpdate(1);
    EXPECT_TRUE(forwarded.isEmpty());

    // Trip details on top: ignored.
    auto* details = new TripDetailsVC(5);
    // In UIKit this style leaves the presenting view in place, so home is covered without having
    // disappeared and does not give up its registration.
    details->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    home->present(details, false);
    postUpdate(2);
    EXPECT_TRUE(forwarded.isEmpty());
    details->dismiss(false);

    auto* map = new UberMapVC(trip(9), true);
    map->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    home->present(map, false);
    postUpdate(3);
    // A size of 1 after three posts also shows that updates 1 and 2 were dropped, not held back
    // until a map came up. The assertion guards the indexing below.
    ASSERT_EQ(forwarded.size(), 1);
    EXPECT_EQ(forwarded[0].first, map);
    EXPECT_EQ(forwarded[0].second.tripId, 3);

    // Something that is not a trip update is not forwarded.
    NotificationCenter::shared().post(tripStatus, QVariant(42));
    // Still 1: the integer was discarded, not turned into a default-built update with an empty
    // trip id.
    EXPECT_EQ(forwarded.size(), 1);
}

// Nothing of the rides feature is installed here: the update still reaches the map's
// presenter, through TripUpdates.
TEST_F(BaseVCTest, TheRideMapOnTopAppliesAnUpdateOfItsTrip)
{
    login();
    auto* home = new BaseVC(AppColors::main());
    show(new NavigationController(home));
    // The map's trip has the same id, 7, as the update posted below, and no status yet, so the 2
    // checked at the end can only come from that update.
    auto* map = new UberMapVC(trip(7), false);
    map->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    home->present(map, false);
    ASSERT_TRUE(waitFor([&] { return map->isAppeared(); }));

    postUpdate(7);
    ASSERT_TRUE(map->presenter->tripDetails);
    EXPECT_EQ(map->presenter->tripDetails->tripStatusId, 2);
}

TEST_F(BaseVCTest, ListensOnlyWhileShownToALoggedInUser)
{
    auto* home = new BaseVC(AppColors::main());
    auto* navigation = new NavigationController(home);
    show(navigation);
    // Shown while logged out: not listening, even after logging in.
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 0);
    login();
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 0);

    auto* next = new BaseVC(AppColors::white());
    navigation->pushViewController(next, false);
    // This one registration belongs to next. Popping it removes that one, and home, now shown to a
    // logged-in user, adds its own, so the count is 1 again.
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 1);
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return home->isAppeared(); }));
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 1);

    // Left while logged out (so not removed) and shown again logged in: still one
    // registration, so an update is not forwarded twice.
    AppUser::shared().logout();
    // A plain ViewController adds no registration of its own, so the 1 counted next is the one
    // home left behind.
    navigation->pushViewController(new ViewController, false);
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 1);
    login();
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return home->isAppeared(); }));
    // Registering again without regard to the leftover would give 2 here.
    EXPECT_EQ(NotificationCenter::shared().observerCount(tripStatus), 1);
}

TEST_F(BaseVCTest, PaintsTheStatusColourUnlessInsideABaseScreen)
{
    // Each screen in this test has its own colour, so the backdrop tells which one painted last.
    auto* container = new BaseVC(QColor("#112233"));
    show(container);
    EXPECT_EQ(backdrop(), QColor("#112233"));

    // A base child of a base screen leaves the colour alone.
    container->addChild(new BaseVC(QColor("#445566")));
    EXPECT_EQ(backdrop(), QColor("#112233"));

    // In a plain container, or pushed on a navigation controller, it paints.
    auto* plain = new ViewController;
    container->addChild(plain);
    // The grandparent is a base screen, yet this child paints: only the direct parent decides.
    plain->addChild(new BaseVC(QColor("#778899")));
    EXPECT_EQ(backdrop(), QColor("#778899"));

    auto* home = new BaseVC(QColor("#aa0000"));
    auto* navigation = new NavigationController(home);
    show(navigation);
    EXPECT_EQ(backdrop(), QColor("#aa0000"));
    navigation->pushViewController(new BaseVC(QColor("#00bb00")), false);
    EXPECT_EQ(backdrop(), QColor("#00bb00"));
}

TEST_F(BaseVCTest, LeavingAScreenStopsTheActivityLoader)
{
    auto* home = new BaseVC(AppColors::main());
    auto* navigation = new NavigationController(home);
    show(navigation);
    ActivityLoader::shared().start(std::nullopt, 60);
    ASSERT_TRUE(ActivityLoader::shared().isRunning());
    // The pushed screen is a plain one, so the stop has to come from home being left and not from
    // the new screen appearing.
    navigation->pushViewController(new ViewController, false);
    EXPECT_TRUE(waitFor([] { return !ActivityLoader::shared().isRunning(); }));
}

TEST_F(BaseVCTest, ATakenOfferDismissesThePopupAndOpensTheRideMap)
{
    const struct {
        UserType type;
        bool isDriver;
    } cases[] = { { UserType::captain, true }, { UserType::passenger, false } };
    // The ride map takes its role from the stored user type, so the same steps run once as captain
    // and once as passenger.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isDriver);
        login();
        AppUser::shared().setUserType(c.type);
        auto* home = new BaseVC(AppColors::main());
        auto* navigation = new NavigationController(home);
        show(navigation);
        auto* details = new BaseVC(AppColors::white());
        navigation->pushViewController(details, false);
        auto* popup = new ViewController;
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        details->present(popup, false);

        details->offerTripPopupDidAccept(trip(12));
        ASSERT_TRUE(waitFor([&] { return details->presentedViewController() == nullptr; }));
        // The stack holds two screens before and after, going from home and details to home and
        // map. The size shows that details is replaced and not covered; the cast of the top screen
        // below tells the two states apart.
        ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 2; }));
        EXPECT_EQ(navigation->viewControllers().first(), home);
        auto* map = qobject_cast<UberMapVC*>(navigation->topViewController());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->trip().tripId, 12);
        EXPECT_EQ(map->isDriver(), c.isDriver);
    }
}

TEST_F(BaseVCTest, ATakenOfferWithNothingPresentedKeepsTheScreen)
{
    auto* home = new BaseVC(AppColors::main());
    auto* navigation = new NavigationController(home);
    show(navigation);
    home->offerTripPopupDidAccept(trip(4));
    EXPECT_EQ(window->rootViewController(), navigation);
    // Here the stack grows from one screen to two and home stays underneath. With no popup to
    // dismiss, this is checked straight after the call, without waiting.
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(navigation->viewControllers().first(), home);
}

TEST_F(BaseVCTest, TitlesAndBarItems)
{
    auto* titled = new ViewControllerWithTitle(QStringLiteral("wallet"), AppColors::main());
    auto* navigation = new NavigationController(titled);
    show(navigation);
    // The constructor is given a localization key, and the title shown is its translation.
    EXPECT_EQ(titled->title(), L(QStringLiteral("wallet")));
    // The colour passed in is the status colour. The page itself keeps the common background, so
    // main() must not show up here.
    EXPECT_EQ(titled->palette().color(QPalette::Window), AppColors::background());

    auto* home = new BaseVCWithNavItems(AppColors::background());
    navigation->pushViewController(home, false);
    ASSERT_EQ(home->navigationItem()->rightBarButtonItems().size(), 1);
    EXPECT_EQ(home->navigationItem()->rightBarButtonItems().first(), home->notificationBarButton);
    // Runs the item's action as a tap would; the notifications screen must then be on top of the
    // stack.
    home->notificationBarButton->trigger();
    EXPECT_NE(qobject_cast<NotificationsVC*>(navigation->topViewController()), nullptr);

    auto* menu = new BaseTabBarWithSideMenu(AppColors::main());
    navigation->pushViewController(menu, false);
    ASSERT_EQ(menu->navigationItem()->leftBarButtonItems().size(), 1);
    EXPECT_EQ(menu->navigationItem()->leftBarButtonItems().first(), menu->sideMenuItem);
    menu->sideMenuItem->trigger();
    // Opening the side menu must not push anything, so the menu's own screen stays on top.
    EXPECT_EQ(navigation->topViewController(), menu);
}

TEST_F(BaseVCTest, NavigationBarLooks)
{
    auto* home = new BaseVC(AppColors::main());
    auto* navigation = new NavigationController(home);
    show(navigation);
    NavigationBar* bar = navigation->navigationBar();

    home->setNavigationBarColor(QColor("#3DA0D8"));
    EXPECT_EQ(bar->appearance().backgroundColor, QColor("#3DA0D8"));
    // Setting only the background colour also sets a black title in the regular font at size 25,
    // and the reset below has to undo more than the background.
    EXPECT_EQ(bar->appearance().titleColor, QColor(Qt::black));
    EXPECT_EQ(bar->appearance().titleFont, AppFont::font(AppFont::Weight::regular, 25));
    home->resetNavigationBarAppearance();
    EXPECT_EQ(
        bar->appearance().backgroundColor, NavigationBar::standardAppearance().backgroundColor);
    EXPECT_EQ(bar->appearance().titleColor, NavigationBar::standardAppearance().titleColor);

    navigation->pushViewController(new ViewControllerWithTransparentNav(AppColors::white()), false);
    EXPECT_TRUE(bar->appearance().transparent);
    EXPECT_TRUE(bar->appearance().translucent);
    // The bar is clear through its background's alpha as well as through the two flags, while its
    // tint stays black so that its items can still be seen.
    EXPECT_EQ(bar->appearance().backgroundColor.alpha(), 0);
    EXPECT_EQ(bar->appearance().tintColor, QColor(Qt::black));

    // Outside a navigation controller these change nothing and do not fail.
    BaseVC alone(AppColors::main());
    alone.setNavigationBarColor(Qt::red);
    alone.resetNavigationBarAppearance();
}
