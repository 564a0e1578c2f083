#include "tests/support/UserTaps.h"
#include "tests/support/shell/CaptainFixture.h"

#include "carpool/CarpoolingView.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"
#include "rides/DriverHomeVC.h"
#include "rides/RidesScreens.h"
#include "rides/VextaView.h"
#include "ui/Localization.h"
#include "ui/SwitchView.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The home with its error alerts recorded instead of shown.
class RecordingDriverHome : public DriverHomeVC {
public:
    using DriverHomeVC::DriverHomeVC;
    QStringList errors;
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
};

struct CaptainHomeTest : CaptainFixture {
    QList<qint64> mapsOpened;

    void SetUp() override
    {
        CaptainFixture::SetUp();
        RidesScreens::install();
        Screens::rides.driverHome
            = [](const QColor& colour) { return new RecordingDriverHome(colour); };
        Screens::rides.uberMap = [this](const TripDetailsCodableModel& trip, bool isDriver) {
            EXPECT_TRUE(isDriver);
            mapsOpened.append(trip.tripId.value_or(0));
            return new PendingScreen(QStringLiteral("ride map"), Qt::white);
        };
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    void TearDown() override
    {
        Screens::rides = {};
        delegate.reset();
        CaptainFixture::TearDown();
    }
    NavigationController* homeNavigation() const
    {
        auto* tabs = qobject_cast<TabBarController*>(root());
        return tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
    }
    RecordingDriverHome* openHome()
    {
        Coordinator::captainTabBar();
        auto* home
            = dynamic_cast<RecordingDriverHome*>(homeNavigation()->viewControllers().first());
        EXPECT_TRUE(home);
        QCoreApplication::processEvents();
        backend.deliver({ Location(olaya.latitude(), olaya.longitude()) });
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        return home;
    }
};

TEST_F(CaptainHomeTest, TheSwitchShowsTheServersAnswer)
{
    signInCaptain();
    RecordingDriverHome* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->navigationItem()->leftBarButtonItems(),
        QList<BarButtonItem*> { home->availableBarItem.data() });
    EXPECT_EQ(home->switchView->width(), 130);
    EXPECT_TRUE(home->switchView->isAvailable);
    EXPECT_EQ(home->switchView->label->text(), L("available"));
    EXPECT_TRUE(home->currentTripButton->isHidden());
    EXPECT_EQ(home->lastUserLocation->coordinate, olaya);

    // Off needs no confirmation, even when the device would refuse one.
    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::fail);
    home->switchView->viewTapped();
    ASSERT_TRUE(waitFor([&] { return count("EnableAcceptOfferTrips") == 1; }));
    EXPECT_EQ(
        server.requestsTo("/api/EnableAcceptOfferTrips").last().query, "AcceptOfferTrips=false");
    ASSERT_TRUE(waitFor([&] { return !home->switchView->isAvailable; }));
    EXPECT_EQ(home->switchView->label->text(), L("not_available"));
    EXPECT_FALSE(TripManager::shared().isEnabledToReceiveTrips);
    EXPECT_EQ(AppUser::shared().loadUser()->acceptOfferTrips, false);

    struct Case {
        const char* name;
        BiometricAuthenticator::Answer answer;
        QString error;
    };
    const Case refused[] = {
        { "no biometrics", BiometricAuthenticator::Answer::notAvailable,
            L("biometric_auth_enable_message_for_trips") },
        { "failed", BiometricAuthenticator::Answer::fail, L("biometric_auth_canceled_or_failed") },
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        home->errors.clear();
        BiometricAuthenticator::setAnswer(c.answer);
        home->switchView->viewTapped();
        ASSERT_TRUE(waitFor([&] { return !home->errors.isEmpty(); }));
        EXPECT_EQ(home->errors, QStringList { c.error });
        EXPECT_EQ(count("EnableAcceptOfferTrips"), 1);
    }

    // A server that keeps the captain off: the switch stays off.
    BiometricAuthenticator::setAnswer(BiometricAuthenticator::Answer::succeed);
    QJsonObject off = server.state().accounts.userJson(2);
    off.insert("AcceptOfferTrips", false);
    server.scriptNext("EnableAcceptOfferTrips", DevServer::modelReply(off));
    home->switchView->viewTapped();
    ASSERT_TRUE(waitFor([&] { return count("EnableAcceptOfferTrips") == 2; }));
    EXPECT_EQ(
        server.requestsTo("/api/EnableAcceptOfferTrips").last().query, "AcceptOfferTrips=true");
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(home->switchView->label->text(), L("not_available"));

    home->switchView->viewTapped();
    ASSERT_TRUE(waitFor([&] { return home->switchView->isAvailable; }));
    EXPECT_EQ(home->switchView->label->text(), L("available"));
    EXPECT_TRUE(TripManager::shared().isEnabledToReceiveTrips);
    EXPECT_EQ(AppUser::shared().loadUser()->acceptOfferTrips, true);
}

TEST_F(CaptainHomeTest, ANewHomeSetsTheLoopFromItsUser)
{
    TripManager::shared().isEnabledToReceiveTrips = true;
    signInCaptain(false);
    RecordingDriverHome* home = openHome();
    ASSERT_TRUE(home);
    EXPECT_FALSE(TripManager::shared().isEnabledToReceiveTrips);
    EXPECT_FALSE(home->switchView->isAvailable);
}

TEST_F(CaptainHomeTest, TheCurrentTripButtonOpensTheRideMap)
{
    server.state().captains.acceptedTrips.insert(2, 1007);
    signInCaptain();
    RecordingDriverHome* home = openHome();
    ASSERT_TRUE(home);
    home->openTripDetails(); // no trip read yet: nothing
    EXPECT_TRUE(mapsOpened.isEmpty());
    tick();
    ASSERT_TRUE(waitFor([&] { return !home->currentTripButton->isHidden(); }));
    ASSERT_TRUE(UserTaps::tap(home->currentTripButton));
    ASSERT_TRUE(waitFor([&] { return homeNavigation()->viewControllers().size() == 2; }));
    EXPECT_EQ(mapsOpened, QList<qint64> { 1007 });
    EXPECT_EQ(homeNavigation()->viewControllers().first(), home);
}

TEST_F(CaptainHomeTest, CarpoolEntryNeedsThePermission)
{
    signInCaptain();
    RecordingDriverHome* home = openHome();
    ASSERT_TRUE(home);
    AppUser::shared().updateUserData(
        [](UserModel& user) { user.hasRideSharingCreationPermission.reset(); });
    ASSERT_TRUE(UserTaps::tap(home->carpollingView));
    EXPECT_EQ(home->errors, QStringList { L("No_Permission_ToCreat_Trip") });
    EXPECT_EQ(homeNavigation()->viewControllers().size(), 1);
    AppUser::shared().updateUserData(
        [](UserModel& user) { user.hasRideSharingCreationPermission = true; });
    ASSERT_TRUE(UserTaps::tap(home->carpollingView));
    ASSERT_TRUE(waitFor([&] { return homeNavigation()->viewControllers().size() == 2; }));
    EXPECT_TRUE(homeNavigation()->viewControllers().last()->hidesBottomBarWhenPushed());
}

TEST_F(CaptainHomeTest, LeavingTheQueueAsksFirst)
{
    server.state().captains.reserve(2, 1, 24.9612, 46.701);
    signInCaptain();
    RecordingDriverHome* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitFor([&] { return home->vextaView->queueNumber().has_value(); }));
    EXPECT_FALSE(home->vextaView->cancelArea->isHidden());

    struct Case {
        const char* name;
        int action; // 0 confirm_exit, 1 Cancel
        bool leaves;
    };
    for (const Case& c : { Case { "cancel", 1, false }, Case { "confirm", 0, true } }) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UserTaps::tap(home->vextaView->cancelButton));
        EXPECT_FALSE(home->vextaView->cancelButton->isEnabled());
        auto* alert = qobject_cast<AlertController*>(home->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), L("exit_vexta_title"));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions().at(0).title(), L("confirm_exit"));
        EXPECT_EQ(alert->actions().at(1).style(), AlertAction::Style::Destructive);
        alert->triggerAction(c.action);
        if (c.leaves) {
            ASSERT_TRUE(waitFor([&] { return count("RemoveReservedPlace") == 1; }));
        }
        ASSERT_TRUE(waitFor([&] { return home->vextaView->cancelButton->isEnabled(); }));
        ASSERT_TRUE(
            waitFor([&] { return home->vextaView->queueNumber().has_value() == !c.leaves; }));
        EXPECT_EQ(home->vextaView->cancelArea->isHidden(), c.leaves);
        QCoreApplication::processEvents();
    }
}

} // namespace
