// Parsed pushes and their routing: payload values, a push from the devserver presented
// with its banner and opened, in the background, under a popup, list rows and the
// launch push.
#include "app/NotificationManager.h"

#include "app/Coordinator.h"
#include "app/NotificationRouting.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/UserNotificationsModel.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NotificationBanner.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "profile/NotificationsVC.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "trips/TripDetailsVC.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Adds analytics settings and navigation helpers to the app delegate fixture. The test bodies
// launch the app or show a stack themselves, so the settings from SetUp are in place before either
// happens.
struct PushTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // Analytics on, so that opened pushes are counted.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::analyticsToken, QStringLiteral("0123456789abcdef0123456789abcdef"));
        config.set(AppConfig::analyticsUrl,
            server.origin() + QStringLiteral("/__services/analytics/track"));
        AppConfig::setCurrent(config);
    }
    void TearDown() override
    {
        // mainInstance() is shared by the whole process, so it is reset here to keep queued events
        // from being counted in the next test.
        ProductAnalytics::mainInstance().reset();
        AppDelegateFixture::TearDown();
    }
    // A navigation stack as the only root of the delegate's window.
    NavigationController* showStack()
    {
        delegate->ensureWindow();
        // The stack holds one plain controller, so its size is 1 until something is pushed. Tests
        // here use 1 as "nothing opened" and 2 as "one screen opened".
        auto* navigation = new NavigationController(new ViewController);
        delegate->window->setRootViewController(navigation);
        delegate->window->makeKeyAndVisible();
        // EXPECT, not ASSERT: ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(waitFor([&] { return navigation->isAppeared(); }));
        return navigation;
    }
    template <typename Screen> Screen* top(NavigationController* navigation) const
    {
        // Gives null when the top screen is of another class, so a null check on the result also
        // checks which screen was opened.
        return qobject_cast<Screen*>(navigation->topViewController());
    }
};
} // namespace

TEST(NotificationManager, ReadsTripIdAndTypeAsNumbersOrNumericText)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a read by way of double would be
    // off by one. The text of twenty nines exceeds the qint64 range and reads as absent, not
    // clamped. One leading sign is accepted, a trailing space is not.
    const struct {
        QVariant value;
        std::optional<qint64> read;
    } cases[] = {
        { QVariant(123), 123 },
        { QVariant(qint64(9007199254740993LL)), 9007199254740993LL },
        { QVariant(77.0), 77 },
        { QVariant(QStringLiteral("123")), 123 },
        { QVariant(QStringLiteral("-5")), -5 },
        { QVariant(QStringLiteral("+5")), 5 },
        { QVariant(QStringLiteral("5 ")), std::nullopt },
        { QVariant(QStringLiteral("12a")), std::nullopt },
        { QVariant(QString()), std::nullopt },
        { QVariant(QStringLiteral("-")), std::nullopt },
        { QVariant(QStringLiteral("99999999999999999999")), std::nullopt },
        { QVariant(QVariantList { 1 }), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // The same value goes under both keys, so each row checks both fields.
        const NotificationManager push({ { QStringLiteral("TripId"), c.value },
            { QStringLiteral("NotificationType"), c.value } });
        EXPECT_EQ(push.tripId, c.read);
        EXPECT_EQ(push.notificationTypeId, c.read);
    }

    // Type 10 is kept as read even without a trip id, and the payload is stored whole, including
    // keys such as Other.
    const QVariantMap payload { { QStringLiteral("NotificationType"), 10 },
        { QStringLiteral("Other"), QStringLiteral("x") } };
    const NotificationManager unknown(payload);
    EXPECT_EQ(unknown.notificationTypeId, 10);
    EXPECT_FALSE(unknown.tripId);
    EXPECT_EQ(unknown.notification, payload);
    EXPECT_FALSE(unknown.trip);
    EXPECT_FALSE(unknown.title);
    EXPECT_FALSE(unknown.body);
    EXPECT_TRUE(unknown.navigationController.isNull());
}

// A push from the devserver while the app is active: presented (kept as the current
// push, filed, its banner drawn in the app's language) and not routed; then opened by
// a tap on the delivered push or a click on the banner, which route alike, and
// counted as "PushNotification_Clicked" with its own properties over the user's.
TEST_F(PushTest, APushInTheForegroundIsPresentedWithABannerAndOpeningItRoutesIt)
{
    enum class Open { tapDelivered, clickBanner };
    enum class Root { stack, captainTabs };
    // session is the stored user type before the push and modeAfter the one after opening: type 6
    // takes a passenger to captain mode, while type 4 leaves passenger mode alone.
    const struct {
        const char* name;
        UserType session;
        Root root;
        QJsonObject payload;
        QJsonObject alert; // empty: the devserver's texts for the type
        const char* language;
        QString title;
        QString body;
        Open open;
        bool prebooking; // else trip details
        qint64 tripId;
        UserType modeAfter;
    } cases[] = {
        { "prebooking, text values, tapped", UserType::passenger, Root::stack,
            { { "TripId", "77" }, { "NotificationType", "4" } }, {}, "en",
            QStringLiteral("Prebooked trip"), QStringLiteral("Your prebooked trip has an update."),
            Open::tapDelivered, true, 77, UserType::passenger },
        { "captain trip from passenger mode, in Arabic, banner clicked", UserType::passenger,
            Root::stack, { { "TripId", 41 }, { "NotificationType", "6" } }, {}, "ar",
            QString::fromUtf8("رحلة جديدة"), QString::fromUtf8("حجز راكب مقعداً في رحلتك."),
            Open::clickBanner, false, 41, UserType::captain },
        { "captain tabs, tapped", UserType::captain, Root::captainTabs,
            { { "TripId", "41" }, { "NotificationType", 6 } }, {}, "en", QStringLiteral("New trip"),
            QStringLiteral("A passenger booked a seat on your trip."), Open::tapDelivered, false,
            41, UserType::captain },
        { "sender's own texts, Arabic missing, banner clicked", UserType::captain,
            Root::captainTabs, { { "TripId", 9 }, { "NotificationType", 7 } },
            { { "title", "Seat confirmed" }, { "body", "See you at 8." } }, "ar",
            QStringLiteral("Seat confirmed"), QStringLiteral("See you at 8."), Open::clickBanner,
            false, 9, UserType::captain },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Session, user and language are stored before launch(), so that the app starts with them.
        // The delegate is new for each row.
        storeSession(1, c.session);
        UserModel user;
        user.id = 1;
        user.name = QStringLiteral("Noura");
        AppUser::shared().setUserData(user);
        defaults->set(L102Language::defaultsKey, QJsonArray { QLatin1String(c.language) });
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(launch());
        // Registration finishes some time after launch() returns, so the token is awaited before
        // the server sends a push.
        ASSERT_TRUE(
            waitFor([] { return PushMessaging::shared().registrationToken().has_value(); }));
        // The application state decides the path: Active presents the push, while Background,
        // tested below, only counts it.
        Application::shared().setState(Application::State::Active);
        NavigationController* navigation = nullptr;
        if (c.root == Root::stack) {
            navigation = showStack();
            // The bar starts hidden, so the later check shows that opening a push brings it back.
            navigation->setNavigationBarHidden(true, false);
        } else {
            Coordinator::captainTabBar();
            auto* tabs = qobject_cast<TabBarController*>(root());
            ASSERT_TRUE(tabs);
            // With tabs the screens are pushed on the stack of the selected tab, so that one is
            // watched.
            navigation = qobject_cast<NavigationController*>(tabs->selectedViewController());
        }
        ASSERT_TRUE(navigation);
        // Taken as a number to compare with, since the tab's stack is built by the app and not by
        // this test.
        const auto depth = navigation->viewControllers().size();

        ASSERT_EQ(server.services().push(c.payload, c.alert), 1);
        ASSERT_TRUE(
            waitFor([] { return UserNotificationCenter::shared().delivered().size() == 1; }));
        // ASSERT, because the value is dereferenced in the lines that follow and again when the
        // analytics properties are compared.
        ASSERT_TRUE(delegate->notificationShared);
        EXPECT_EQ(delegate->notificationShared->tripId, c.tripId);
        EXPECT_EQ(delegate->notificationShared->navigationController, navigation);
        EXPECT_EQ(navigation->viewControllers().size(), depth); // not routed yet
        NotificationBanner* banner = NotificationBanner::current();
        ASSERT_TRUE(banner);
        EXPECT_TRUE(banner->isVisible());
        EXPECT_EQ(banner->title(), c.title);
        EXPECT_EQ(banner->body(), c.body);
        EXPECT_EQ(banner->parentWidget(), delegate->window);
        // The banner must start at or below the safe area and end within the top quarter: in a
        // window 800 high, its bottom edge has to be under 200.
        EXPECT_GE(banner->y(), Window::safeAreaInsets().top());
        EXPECT_LT(banner->geometry().bottom(), delegate->window->height() / 4);
        saveScreenshot(
            delegate->window, QStringLiteral("push-banner-") + QLatin1String(c.language));

        // Launching may have queued events already, so the check after opening expects exactly one
        // more than this number.
        const qsizetype eventsBefore = ProductAnalytics::mainInstance().queuedEvents().size();
        if (c.open == Open::tapDelivered) {
            ASSERT_TRUE(UserNotificationCenter::shared().tap(0));
        } else {
            ASSERT_TRUE(UserTaps::tapAt(banner, banner->rect().center()));
        }
        // The type code picks the screen: 4 opens the prebooking details, 6 and 7 the trip
        // details.
        if (c.prebooking) {
            ASSERT_TRUE(top<PrebookingTripDetailsVC>(navigation));
            EXPECT_EQ(top<PrebookingTripDetailsVC>(navigation)->tripId(), c.tripId);
        } else {
            ASSERT_TRUE(top<TripDetailsVC>(navigation));
            EXPECT_EQ(top<TripDetailsVC>(navigation)->tripId(), c.tripId);
        }
        EXPECT_EQ(AppUser::shared().userType(), c.modeAfter);
        EXPECT_FALSE(navigation->isNavigationBarHidden());
        EXPECT_TRUE(UserNotificationCenter::shared().delivered().isEmpty());
        if (c.open == Open::clickBanner) {
            EXPECT_FALSE(NotificationBanner::current());
        }

        const QList<ProductAnalytics::Event> events
            = ProductAnalytics::mainInstance().queuedEvents();
        ASSERT_EQ(events.size(), eventsBefore + 1);
        EXPECT_EQ(events.last().name, QStringLiteral("PushNotification_Clicked"));
        // value_or(-1) keeps the check from passing on nothing: a missing property reads as 0,
        // which differs from -1.
        EXPECT_EQ(events.last().properties.value(QStringLiteral("NotificationTypeId")).toLongLong(),
            delegate->notificationShared->notificationTypeId.value_or(-1));
        EXPECT_EQ(events.last().properties.value(QStringLiteral("Id")).toInt(), 1);
        EXPECT_EQ(events.last().properties.value(QStringLiteral("Name")).toString(),
            QStringLiteral("Noura"));
        EXPECT_FALSE(events.last().properties.contains(QStringLiteral("Desc")));

        // A banner left alone goes after four seconds.
        if (NotificationBanner* left = NotificationBanner::current()) {
            // The banner may be deleted once its time is up. QPointer turns null then, so both a
            // deleted and a hidden banner pass.
            QPointer<NotificationBanner> watched(left);
            // The test clock is moved, so the four seconds are not waited for.
            clock.advance(NotificationBanner::durationMs);
            EXPECT_FALSE(NotificationBanner::current());
            EXPECT_FALSE(watched && watched->isVisible());
        }
        // SetUp and TearDown run once for the whole test, so each row clears up after itself: the
        // delegate first, then the shared objects and the server, then the layout direction that
        // an Arabic row may have changed.
        delegate.reset();
        resetStandIns();
        ProductAnalytics::mainInstance().reset();
        server.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

// A push handed over while the app is in the background is counted as opened, with
// the user's properties only; it is neither kept as the current push nor routed.
TEST_F(PushTest, APushInTheBackgroundIsCountedAsOpenedWithTheUsersProperties)
{
    storeSession(1, UserType::passenger);
    UserModel user;
    user.id = 1;
    AppUser::shared().setUserData(user);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(waitFor([] { return PushMessaging::shared().registrationToken().has_value(); }));
    NavigationController* navigation = showStack();
    // Set after the stack is on screen, so only the arrival of the push happens in the background.
    Application::shared().setState(Application::State::Background);
    ASSERT_EQ(server.services().push({ { "TripId", 41 }, { "NotificationType", 6 } }), 1);
    QList<ProductAnalytics::Event> clicks;
    ASSERT_TRUE(waitFor([&] {
        // The queue is read and filtered afresh on each poll, as other events may be in it.
        clicks = ProductAnalytics::mainInstance().queuedEvents();
        clicks.removeIf([](const ProductAnalytics::Event& e) {
            return e.name != QStringLiteral("PushNotification_Clicked");
        });
        return !clicks.isEmpty();
    }));
    ASSERT_EQ(clicks.size(), 1);
    // Whole maps are compared, so an added NotificationTypeId would fail here; pushes opened from
    // the foreground do carry it.
    EXPECT_EQ(clicks.first().properties, AnalyticsManager::userProperties().value());
    EXPECT_FALSE(delegate->notificationShared);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// A push that finds only a popup outside any navigation controller on top has
// nothing to route on.
TEST_F(PushTest, APushWithOnlyAPopupOnTopIsNotRouted)
{
    NavigationController* navigation = showStack();
    auto* popup = new ViewController;
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    navigation->topViewController()->present(popup, false);
    // Built after the popup is presented, because the navigation controller is looked up during
    // construction: the next line reads it with no call between.
    const NotificationManager hidden(
        { { QStringLiteral("TripId"), 5 }, { QStringLiteral("NotificationType"), 5 } });
    EXPECT_TRUE(hidden.navigationController.isNull());
    hidden.route();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(PushTest, ListRowsRouteByTheirTypeExceptTheGeneralOne)
{
    NavigationController* navigation = showStack();
    AppUser::shared().setUserType(UserType::passenger);
    const auto row = [](const char* json) {
        return *UserNotificationsModel::fromJson(QJsonDocument::fromJson(json).object());
    };
    // Three rows that open nothing: type 1 has a trip but is the general type, the second has no
    // type, and the third has type 6 but no trip. The user type must stay too, since type 6 with a
    // trip switches it to captain.
    NotificationRouting::routeListRow(row(R"({"NotificationType":1,"TripId":3})"), navigation);
    NotificationRouting::routeListRow(row(R"({"TripId":3})"), navigation);
    NotificationRouting::routeListRow(row(R"({"NotificationType":6})"), navigation);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(AppUser::shared().userType(), UserType::passenger);

    NotificationRouting::routeListRow(row(R"({"NotificationType":6,"TripId":3})"), navigation);
    ASSERT_NE(top<TripDetailsVC>(navigation), nullptr);
    EXPECT_EQ(top<TripDetailsVC>(navigation)->tripId(), 3);
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);
}

TEST_F(PushTest, TheLaunchPushIsRoutedOnce)
{
    NavigationController* navigation = showStack();
    LaunchState::launchedFromPush = true;
    LaunchState::launchPushTrip
        = Helper::parsePushPayload({ { QStringLiteral("TripId"), QStringLiteral("12") },
            { QStringLiteral("NotificationType"), 7 } });
    NotificationRouting::routeLaunchPush(navigation);
    EXPECT_FALSE(LaunchState::launchedFromPush);
    ASSERT_NE(top<TripDetailsVC>(navigation), nullptr);
    EXPECT_EQ(top<TripDetailsVC>(navigation)->tripId(), 12);
    // The flag is now false, so a second call must push nothing: the root plus one details screen
    // makes 2.
    NotificationRouting::routeLaunchPush(navigation);
    EXPECT_EQ(navigation->viewControllers().size(), 2);

    // Without a type code the flag is still cleared and nothing opens.
    LaunchState::launchedFromPush = true;
    LaunchState::launchPushTrip = Helper::parsePushPayload({ { QStringLiteral("TripId"), 5 } });
    NotificationRouting::routeLaunchPush(navigation);
    EXPECT_FALSE(LaunchState::launchedFromPush);
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

TEST(UserNotificationsModel, DecodesStrictlyAndWritesOnlyPresentFields)
{
    const QByteArray json = R"({"SenderId":4,"ReservationId":8,"SenderName":"Ali",)"
                            R"("MessageLT":"msg","TripId":3,"ReceiverId":9,"SenderPhoto":"p.png",)"
                            R"("Message":"رسالة","CreationDate":"2024-05-01T10:00:00","Id":1,)"
                            R"("NotificationType":5})";
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const auto row = UserNotificationsModel::fromJson(object);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->message, QString::fromUtf8("رسالة"));
    // Equality with the input shows that each of the eleven keys is read and written back under
    // its own name.
    EXPECT_EQ(row->toJson(), object);

    const auto sparse = UserNotificationsModel::fromJson(
        QJsonObject { { "Id", 2 }, { "TripId", QJsonValue::Null } });
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->tripId);
    // A null TripId reads as absent and is left out when written, not written back as null.
    EXPECT_EQ(sparse->toJson(), (QJsonObject { { "Id", 2 } }));
    // One field of the wrong type rejects the whole row. Text "5" fails here, though push payloads
    // accept numeric text.
    EXPECT_FALSE(UserNotificationsModel::fromJson(QJsonObject { { "NotificationType", "5" } }));
    EXPECT_FALSE(UserNotificationsModel::fromJson(QJsonValue(3)));
}
