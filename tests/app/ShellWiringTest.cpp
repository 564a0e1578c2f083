#include "tests/support/shell/AppDelegateFixture.h"

#include "app/SocketManager.h"
#include "app/core/UserNotificationsModel.h"
#include "devserver/DevHub.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/OfferTripPopupVC.h"
#include "profile/NotificationsVC.h"
#include "rides/DriverHomeVC.h"
#include "rides/UberMapVC.h"
#include "rides/core/TripManager.h"
#include "trips/TripDetailsVC.h"

// The shell as the running app puts it together: the launch wires the hub, the links
// and logout, and the home screens start the hub and route a launch push.
namespace {
struct ShellWiringTest : AppDelegateFixture {
    SocketManager& hub = SocketManager::shared();

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
    }

    // A stored session launched through the delegate, up to its tab bar.
    TabBarController* launchOntoTabs(UserType type, const LaunchOptions& options = {})
    {
        storeSession(1, type);
        if (!launch(options))
            return nullptr;
        passStartDelay();
        if (!waitFor([&] { return qobject_cast<TabBarController*>(root()) != nullptr; }))
            return nullptr;
        return qobject_cast<TabBarController*>(root());
    }
    NavigationController* homeNavigation() const
    {
        auto* tabs = qobject_cast<TabBarController*>(root());
        return tabs ? qobject_cast<NavigationController*>(tabs->viewControllers().value(0))
                    : nullptr;
    }
    bool hubConnected()
    {
        return waitFor([&] {
            return hub.connectionState() == SocketManager::ConnectionState::connected
                && hub.isSubscribedToEvents() && server.hub().clientCount() == 1;
        });
    }
    QByteArray storedBearer() const
    {
        const auto item = keychain->read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
        return item ? QByteArray("Bearer ") + item->data : QByteArray();
    }
};
} // namespace

TEST_F(ShellWiringTest, AStoredCaptainSessionEndsOnTheCaptainTabsWithTheHubAndLogoutResetsIt)
{
    ASSERT_TRUE(launchOntoTabs(UserType::captain));
    NavigationController* home = homeNavigation();
    ASSERT_TRUE(home);
    auto* driverHome = qobject_cast<DriverHomeVC*>(home->viewControllers().value(0));
    ASSERT_TRUE(driverHome);
    EXPECT_TRUE(driverHome->notificationBarButton);

    // The captain home started the hub with the stored token.
    ASSERT_TRUE(hubConnected());
    ASSERT_FALSE(storedBearer().isEmpty());
    ASSERT_FALSE(server.hub().authorizationHeaders().isEmpty());
    EXPECT_EQ(server.hub().authorizationHeaders().last(), storedBearer());
    EXPECT_FALSE(server.requestsTo(QStringLiteral("/tripHub/negotiate")).isEmpty());

    // Background and foreground reach the hub through the delegate.
    HubConnection* connection = hub.hubConnection();
    delegate->applicationDidEnterBackground();
    EXPECT_EQ(hub.connectionState(), SocketManager::ConnectionState::disconnected);
    EXPECT_EQ(hub.hubConnection(), connection);
    delegate->applicationWillEnterForeground();
    ASSERT_TRUE(hubConnected());

    // An offer from the hub opens the popup on the home tab, whose base screen takes
    // an accepted offer to the ride map.
    server.hub().send(SocketManager::receiveTripRequest, { QJsonObject { { "Id", 77 } } });
    ASSERT_TRUE(waitFor(
        [&] { return qobject_cast<OfferTripPopupVC*>(driverHome->presentedViewController()); }));
    auto* popup = qobject_cast<OfferTripPopupVC*>(driverHome->presentedViewController());
    ASSERT_TRUE(popup->offerDelegate());
    TripDetailsCodableModel accepted;
    accepted.tripId = 77;
    popup->offerDelegate()->offerTripPopupDidAccept(accepted);
    ASSERT_TRUE(waitFor([&] { return home->viewControllers().size() == 2; }));
    auto* map = qobject_cast<UberMapVC*>(home->viewControllers().value(1));
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isDriver());

    // Logout stops the trip loop and drops the connection.
    AppUser::shared().logout();
    EXPECT_EQ(hub.hubConnection(), nullptr);
    EXPECT_EQ(hub.connectionState(), SocketManager::ConnectionState::disconnected);
    EXPECT_FALSE(LocationManagerHelper::shared().isTimerRunning());
    EXPECT_TRUE(waitFor([&] { return server.hub().clientCount() == 0; }));
}

TEST_F(ShellWiringTest, ADetailsLinkOpenedWhileLoggedInPushesTripDetails)
{
    ASSERT_TRUE(launchOntoTabs(UserType::captain));
    NavigationController* home = homeNavigation();
    ASSERT_TRUE(home);
    EXPECT_FALSE(delegate->openUrl(
        QUrl(QStringLiteral("TAVROCAR://tavro.example/details?tripId=31&deepLinkCode=4"))));
    auto* details = qobject_cast<TripDetailsVC*>(home->topViewController());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->tripId(), 31);
    EXPECT_EQ(defaults->integer(QStringLiteral("UserTypeID")), 2);
}

TEST_F(ShellWiringTest, TheFirstHomeScreenRoutesALaunchPushOnce)
{
    LaunchOptions options;
    options.remoteNotification = QVariantMap { { QStringLiteral("NotificationType"), 7 },
        { QStringLiteral("TripId"), QStringLiteral("52") } };
    ASSERT_TRUE(launchOntoTabs(UserType::passenger, options));
    NavigationController* home = homeNavigation();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TripDetailsVC*>(home->topViewController()); }));
    EXPECT_EQ(qobject_cast<TripDetailsVC*>(home->topViewController())->tripId(), 52);
    EXPECT_FALSE(LaunchState::launchedFromPush);

    // Coming back to the home screen routes nothing again.
    home->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return home->viewControllers().size() == 1; }));
    drainEvents();
    EXPECT_EQ(home->viewControllers().size(), 1);
}

TEST_F(ShellWiringTest, ATappedPushAndANotificationRowRouteByTheirType)
{
    ASSERT_TRUE(launchOntoTabs(UserType::passenger));
    Application::shared().setState(Application::State::Active);
    NavigationController* home = homeNavigation();
    ASSERT_TRUE(home);

    PushNotification tapped;
    tapped.isRemote = true;
    tapped.userInfo = QVariantMap { { QStringLiteral("NotificationType"), 1 } };
    bool completed = false;
    delegate->didReceive(tapped, [&] { completed = true; });
    EXPECT_TRUE(completed);
    auto* list = qobject_cast<NotificationsVC*>(home->topViewController());
    ASSERT_TRUE(list);

    UserNotificationsModel row;
    row.notificationType = 1; // the list is already open
    row.tripId = 8;
    list->didSelectNotification(row);
    EXPECT_EQ(home->topViewController(), list);
    row.notificationType = 6;
    list->didSelectNotification(row);
    auto* details = qobject_cast<TripDetailsVC*>(home->topViewController());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->tripId(), 8);
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);
}
