/*
 * Drives the app delegate through launch, links, push registration and background changes, and
 * checks the effects in the recorded PlatformCalls, the defaults and the delegate's own fields.
 * Launch tests first set the permission answers, configuration or launch options they need, then
 * call launch() and, where an answer arrives later, wait for it. Tests that install collaborators
 * put an empty set back at the end, because setCollaborators is static and its callbacks would
 * outlive the test.
 */
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Coordinator.h"
#include "app/SplashViewController.h"
#include "platform/BackgroundTasks.h"
#include "platform/Badge.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "tests/support/Screenshot.h"
#include "trips/TripDetailsVC.h"
#include "ui/AppColors.h"

#include <QJsonObject>

namespace {
// Gives the first position of the call, or -1 when it was not recorded, which lets the launch test
// tell a missing step from a misplaced one.
qsizetype indexOf(const QStringList& calls, const QString& call)
{
    return calls.indexOf(call);
}
} // namespace

TEST_F(AppDelegateFixture, LaunchRunsItsStepsInOrderAndInstallsTheSplash)
{
    // The answer has to be in place before launch, which asks for it in the
    // TrackingPermission.request step.
    TrackingPermission::shared().setUserAnswer(TrackingPermission::Status::denied);
    ASSERT_TRUE(launch());
    const QStringList calls = PlatformCalls::all();
    // Other calls may lie between these steps, as only their relative positions are compared. A
    // new launch step therefore doesn't break the test unless it changes this order.
    const QStringList order {
        QStringLiteral("EnvironmentManager.shared"),
        QStringLiteral("Analytics.start"),
        QStringLiteral("PushMessaging.configure"),
        QStringLiteral("PushMessaging.loggerLevel=0"),
        QStringLiteral("AppEvents.activate"),
        QStringLiteral("AppEvents.autoLogAppEvents=1"),
        QStringLiteral("ThemeManager.applyTheme"),
        QStringLiteral("TrackingPermission.request"),
        QStringLiteral("KeyboardManager.enabled=1"),
        QStringLiteral("KeyboardManager.resignOnTouchOutside=1"),
        QStringLiteral("KeyboardManager.toolbar=1"),
        QStringLiteral("Localizer.installLanguageSwitch"),
        QStringLiteral("MyUtils.configureKeyboardManager"),
        QStringLiteral("MapsSdk.provideKey"),
        QStringLiteral("PlacesSdk.provideKey"),
        QStringLiteral("Appearance.bars"),
        QStringLiteral("Badge.set=0"),
        QStringLiteral("Notifications.requestAuthorization:badge,sound,alert"),
        QStringLiteral("Coordinator.setSplashRoot"),
    };
    // Each position must be greater than the one before: 0, 3, 4 passes, while 0, 4, 3 fails at
    // the third step. Starting at -1 lets the first step sit at index 0.
    qsizetype last = -1;
    for (const QString& step : order) {
        const qsizetype at = indexOf(calls, step);
        // A missing step ends the test at once, since storing its -1 in last would make the next
        // comparison meaningless.
        ASSERT_GE(at, 0) << qPrintable(step) << " missing from " << qPrintable(calls.join(u' '));
        EXPECT_GT(at, last) << qPrintable(step) << " out of order in "
                            << qPrintable(calls.join(u' '));
        last = at;
    }
    EXPECT_TRUE(qobject_cast<SplashViewController*>(root()));
    EXPECT_TRUE(delegate->window->isKeyWindow());
    EXPECT_EQ(MapsSdkKeys::mapsKey(), QStringLiteral("maps-test-key"));
    // The theme's bar colour stays; the later bar settings win for the title colour.
    EXPECT_EQ(NavigationBar::standardAppearance().backgroundColor, AppColors::main());
    EXPECT_EQ(NavigationBar::standardAppearance().tintColor, QColor(Qt::white));
    EXPECT_EQ(KeyboardManager::shared().doneButtonTitle(), L(QStringLiteral("done")));

    // The answers come later: tracking denied switches app events off again, the push
    // grant registers for remote pushes, whose token arrives over the push connection.
    ASSERT_TRUE(waitFor([] { return !AppEvents::shared().autoLogAppEventsEnabled(); }));
    EXPECT_FALSE(AppEvents::shared().advertiserIDCollectionEnabled());
    ASSERT_TRUE(waitFor([&] { return defaults->contains(QStringLiteral("AppDeviceToken")); }));
    // The stored token has to be the server's first one. For an empty list value(0) gives a
    // default value, so a missing token fails the comparison instead of reading out of range.
    EXPECT_EQ(defaults->string(QStringLiteral("AppDeviceToken")),
        server.services().pushTokens().value(0));
    // Registration waits for the user's grant, so it is recorded after the splash root is set. If
    // it is missing, its index is -1 and the check fails as well.
    EXPECT_GT(
        PlatformCalls::all().indexOf(QStringLiteral("Application.registerForRemoteNotifications")),
        PlatformCalls::all().indexOf(QStringLiteral("Coordinator.setSplashRoot")));
    saveScreenshot(delegate->window, QStringLiteral("splash"));
}

TEST_F(AppDelegateFixture, ThePushConnectionOpensOnlyAfterTheFirstFrame)
{
    // The first-frame state is static, so it is reset before this launch to make the handler run
    // for the splash painted here.
    SplashViewController::resetFirstFrame();
    bool painted = false;
    QStringList callsAtFirstFrame;
    SplashViewController::setFirstFrameHandler([&] {
        painted = true;
        // The calls are copied at the moment of the first paint. Reading them after the wait could
        // include a connection that opened later and fail the test for no reason.
        callsAtFirstFrame = PlatformCalls::all();
    });
    ASSERT_TRUE(launch());
    ASSERT_TRUE(waitFor([&] { return painted; }));
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    SplashViewController::setFirstFrameHandler({});
    EXPECT_FALSE(callsAtFirstFrame.contains(QStringLiteral("PushMessaging.open")))
        << qPrintable(callsAtFirstFrame.join(u' '));
    // Then it opens, and the registration token still arrives.
    ASSERT_TRUE(waitFor([&] { return defaults->contains(QStringLiteral("AppDeviceToken")); }));
    EXPECT_EQ(PlatformCalls::all().count(QStringLiteral("PushMessaging.open")), 1);
}

TEST_F(AppDelegateFixture, WithoutMapsKeyOrPushGrantLaunchStillCompletes)
{
    // This is a copy, so the emptied key takes effect only through setCurrent, which must run
    // before launch.
    AppConfig config = AppConfig::current();
    config.set(AppConfig::googleMapsKey, QString());
    AppConfig::setCurrent(config);
    UserNotificationCenter::shared().setUserGrants(false);
    TrackingPermission::shared().setUserAnswer(TrackingPermission::Status::authorized);
    ASSERT_TRUE(launch());
    // The counterpart of the denied case in the first test: an authorized answer turns advertiser
    // ID collection on.
    ASSERT_TRUE(waitFor([] { return AppEvents::shared().advertiserIDCollectionEnabled(); }));
    // The check that no registration was recorded is only meaningful once pending work has had its
    // chance to run, so the server must be idle first.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(MapsSdkKeys::mapsKey().isEmpty());
    EXPECT_FALSE(PlatformCalls::all().contains(
        QStringLiteral("Application.registerForRemoteNotifications")));
    EXPECT_TRUE(qobject_cast<SplashViewController*>(root()));
}

TEST_F(AppDelegateFixture, LaunchOptionsKeepALinkOverAPush)
{
    AppDelegate::Collaborators links;
    // The parser is replaced by a fixed answer, so the trip 12 checked below comes from here and
    // not from the query of the URL.
    links.parseDeepLink = [](const QUrl&) -> std::optional<DeepLinkingType> {
        return TripDetailsLink { 12, 34 };
    };
    AppDelegate::setCollaborators(links);
    LaunchOptions options;
    options.url
        = QUrl(QStringLiteral("TAVROCAR://tavro.example/details?tripId=12&deepLinkCode=34"));
    // Both a link and a push are given. The link is kept and launchedFromPush stays false, so the
    // first home screen has a single target.
    options.remoteNotification = { { QStringLiteral("TripId"), 5 } };
    ASSERT_TRUE(launch(options));
    ASSERT_TRUE(LaunchState::pendingDeepLink);
    EXPECT_EQ(std::get<TripDetailsLink>(*LaunchState::pendingDeepLink).tripId, 12);
    EXPECT_FALSE(LaunchState::launchedFromPush);
    AppDelegate::setCollaborators({});
}

TEST_F(AppDelegateFixture, ALaunchPushIsKeptForTheFirstHomeScreen)
{
    LaunchOptions options;
    options.remoteNotification = { { QStringLiteral("TripId"), QStringLiteral("77") },
        { QStringLiteral("NotificationType"), 5 } };
    ASSERT_TRUE(launch(options));
    EXPECT_TRUE(LaunchState::launchedFromPush);
    EXPECT_EQ(LaunchState::launchPushTrip.notificationType, 5);
    ASSERT_TRUE(LaunchState::launchPushTrip.trip);
    // The push carries TripId as the string "77", which is read as the number 77.
    EXPECT_EQ(LaunchState::launchPushTrip.trip->id, 77);
}

TEST_F(AppDelegateFixture, LinksOnlyOnTheSchemeAndHost)
{
    int parsed = 0;
    std::optional<DeepLinkingType> handled;
    AppDelegate::Collaborators links;
    links.parseDeepLink = [&](const QUrl&) -> std::optional<DeepLinkingType> {
        ++parsed;
        return TripDetailsLink { 1, 2 };
    };
    links.handleDeepLink = [&](const DeepLinkingType& link) { handled = link; };
    AppDelegate::setCollaborators(links);

    // These are refused for a wrong host, a wrong scheme and no host at all, the last because
    // "tavrocar:details" has no "//" part. The count of 0 shows that the parser is not even asked.
    EXPECT_FALSE(AppDelegate::deepLink(QUrl(QStringLiteral("tavrocar://other.example/details"))));
    EXPECT_FALSE(AppDelegate::deepLink(QUrl(QStringLiteral("https://tavro.example/details"))));
    EXPECT_FALSE(AppDelegate::deepLink(QUrl(QStringLiteral("tavrocar:details"))));
    EXPECT_EQ(parsed, 0);
    // QUrl lowercases the scheme and the host while parsing, so mixed case still matches.
    EXPECT_TRUE(AppDelegate::deepLink(QUrl(QStringLiteral("TavroCar://TAVRO.example/details"))));

    // The result is false although the link reached handleDeepLink, so callers can't use it to
    // learn whether a link was recognised.
    EXPECT_FALSE(delegate->openUrl(QUrl(QStringLiteral("tavrocar://tavro.example/details"))));
    EXPECT_TRUE(handled);

    int payments = 0;
    QObject observer;
    NotificationCenter::shared().addObserver(&observer,
        QStringLiteral("AsyncPaymentCompletedNotificationKey"),
        [&](const Notification&) { ++payments; });
    // The payment scheme posts its notification before openUrl returns, which is why the count can
    // be checked without waiting. Unlike a deep link, it gives true.
    EXPECT_TRUE(delegate->openUrl(QUrl(QStringLiteral("COM.KESTRUN.TAVRO.PAYMENTS://result"))));
    EXPECT_EQ(payments, 1);

    // A URL of neither kind is passed on to AppEvents, and the result is false.
    EXPECT_FALSE(delegate->openUrl(QUrl(QStringLiteral("fb123://authorize")),
        { { QStringLiteral("sourceApplication"), QStringLiteral("com.example") } }));
    EXPECT_EQ(AppEvents::shared().lastOpenedUrl(), QUrl(QStringLiteral("fb123://authorize")));
    AppDelegate::setCollaborators({});
}

TEST_F(AppDelegateFixture, RegistrationTokenIsStoredOnlyWhenPresent)
{
    delegate->messagingDidReceiveRegistrationToken(QStringLiteral("first"));
    // An absent token leaves the stored one in place instead of clearing it.
    delegate->messagingDidReceiveRegistrationToken(std::nullopt);
    EXPECT_EQ(defaults->string(QStringLiteral("AppDeviceToken")), QStringLiteral("first"));
    // This is the identifier of custom keyboards on iOS, which are refused, while other extension
    // points such as "share" are allowed.
    EXPECT_FALSE(AppDelegate::shouldAllowExtensionPointIdentifier(
        QStringLiteral("com.apple.keyboard-service")));
    EXPECT_TRUE(AppDelegate::shouldAllowExtensionPointIdentifier(QStringLiteral("share")));
}

TEST_F(AppDelegateFixture, BackgroundTaskIsNamedAndReplacedAndEndsInTheForeground)
{
    int hubStops = 0;
    int hubStarts = 0;
    AppDelegate::Collaborators hub;
    hub.hubStop = [&] { ++hubStops; };
    hub.hubStart = [&] { ++hubStarts; };
    AppDelegate::setCollaborators(hub);

    delegate->applicationDidEnterBackground(); // logged out: the hub is not touched
    EXPECT_EQ(hubStops, 0);
    EXPECT_EQ(
        BackgroundTasks::shared().activeNames(), QStringList { QStringLiteral("Track trip") });
    // If the delegate deletes the old timer, the QPointer becomes null, so a new timer that
    // happens to get the same address still counts as different.
    QPointer<QTimer> first = delegate->backgroundTaskTimer;
    delegate->applicationDidEnterBackground();
    // Entering the background twice without a return leaves one task, so the first has to be ended
    // when the second starts. Otherwise its name would be listed twice.
    EXPECT_EQ(BackgroundTasks::shared().activeNames().size(), 1);
    EXPECT_TRUE(delegate->backgroundTaskTimer);
    EXPECT_NE(first.data(), delegate->backgroundTaskTimer.data());
    EXPECT_EQ(delegate->backgroundTaskTimer->interval(), 60000);

    delegate->applicationWillEnterForeground();
    EXPECT_TRUE(BackgroundTasks::shared().activeNames().isEmpty());
    EXPECT_FALSE(delegate->backgroundTaskTimer);
    // The id goes back to invalid along with the timer, so that an ended task is not taken for a
    // running one.
    EXPECT_EQ(delegate->backgroundUpdateTask, BackgroundTasks::invalid);
    EXPECT_EQ(hubStarts, 0);

    // From here on a user is logged in, so the hub callbacks are expected to run.
    storeSession(1, UserType::passenger);
    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    delegate->applicationWillTerminate();
    // One stop comes from entering the background and one from termination; the single start comes
    // from the return to the foreground.
    EXPECT_EQ(hubStops, 2);
    EXPECT_EQ(hubStarts, 1);

    delegate->applicationDidEnterBackground();
    BackgroundTasks::shared().expireAll(); // the platform ran out of time
    EXPECT_TRUE(BackgroundTasks::shared().activeNames().isEmpty());
    // After expiry the delegate must forget the task itself, as the return to the foreground below
    // then has none left to end.
    EXPECT_EQ(delegate->backgroundUpdateTask, BackgroundTasks::invalid);
    delegate->applicationWillEnterForeground();
    // The hub callbacks hold references to this test's counters and must not be called after it
    // ends.
    AppDelegate::setCollaborators({});
}
