// Parsed pushes and their routing: payload values, the captured navigation
// controller, a push from the devserver presented and tapped, list rows and the
// launch push.
#include "app/NotificationManager.h"

#include "app/Coordinator.h"
#include "app/NotificationRouting.h"
#include "app/core/UserNotificationsModel.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "profile/NotificationsVC.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "trips/TripDetailsVC.h"

#include <QJsonDocument>

namespace {
struct PushTest : AppDelegateFixture {
    // A navigation stack as the only root of the delegate's window.
    NavigationController* showStack()
    {
        delegate->ensureWindow();
        auto* navigation = new NavigationController(new ViewController);
        delegate->window->setRootViewController(navigation);
        delegate->window->makeKeyAndVisible();
        waitFor([&] { return navigation->isAppeared(); });
        return navigation;
    }
    template <typename Screen> Screen* top(NavigationController* navigation) const
    {
        return qobject_cast<Screen*>(navigation->topViewController());
    }
};
} // namespace

TEST(NotificationManager, ReadsTripIdAndTypeAsNumbersOrNumericText)
{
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
        const NotificationManager push({ { QStringLiteral("TripId"), c.value },
            { QStringLiteral("NotificationType"), c.value } });
        EXPECT_EQ(push.tripId, c.read);
        EXPECT_EQ(push.notificationTypeId, c.read);
    }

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

TEST_F(PushTest, CapturesTheTopNavigationControllerAndRoutesFromIt)
{
    NavigationController* navigation = showStack();
    navigation->setNavigationBarHidden(true, false);
    const NotificationManager push({ { QStringLiteral("TripId"), QStringLiteral("77") },
        { QStringLiteral("NotificationType"), QStringLiteral("4") } });
    EXPECT_EQ(push.navigationController, navigation);
    push.route();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    auto* details = top<PrebookingTripDetailsVC>(navigation);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(AppUser::shared().userType(), UserType::passenger);

    // A popup outside any navigation controller on top: nothing to route on.
    auto* popup = new ViewController;
    popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    navigation->topViewController()->present(popup, false);
    const NotificationManager hidden(
        { { QStringLiteral("TripId"), 5 }, { QStringLiteral("NotificationType"), 5 } });
    EXPECT_TRUE(hidden.navigationController.isNull());
    const int depth = static_cast<int>(navigation->viewControllers().size());
    hidden.route();
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(PushTest, APushFromTheServiceIsPresentedInTheForegroundAndATapRoutesIt)
{
    storeSession(1, UserType::passenger);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(waitFor([] { return PushMessaging::shared().registrationToken().has_value(); }));
    NavigationController* navigation = showStack();
    Application::shared().setState(Application::State::Active);

    ASSERT_EQ(
        server.services().push(QJsonObject { { "TripId", 41 }, { "NotificationType", "6" } }), 1);
    ASSERT_TRUE(waitFor([] { return UserNotificationCenter::shared().delivered().size() == 1; }));
    // Presented, kept as the current push, and not routed yet.
    ASSERT_TRUE(delegate->notificationShared);
    EXPECT_EQ(delegate->notificationShared->tripId, 41);
    EXPECT_EQ(delegate->notificationShared->notificationTypeId, 6);
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    ASSERT_TRUE(UserNotificationCenter::shared().tap(0));
    auto* details = top<TripDetailsVC>(navigation);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->tripId(), 41);
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);
}

TEST_F(PushTest, ListRowsRouteByTheirTypeExceptTheGeneralOne)
{
    NavigationController* navigation = showStack();
    AppUser::shared().setUserType(UserType::passenger);
    const auto row = [](const char* json) {
        return *UserNotificationsModel::fromJson(QJsonDocument::fromJson(json).object());
    };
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
    EXPECT_EQ(row->toJson(), object);

    const auto sparse = UserNotificationsModel::fromJson(
        QJsonObject { { "Id", 2 }, { "TripId", QJsonValue::Null } });
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->tripId);
    EXPECT_EQ(sparse->toJson(), (QJsonObject { { "Id", 2 } }));
    EXPECT_FALSE(UserNotificationsModel::fromJson(QJsonObject { { "NotificationType", "5" } }));
    EXPECT_FALSE(UserNotificationsModel::fromJson(QJsonValue(3)));
}
