/*
 * Launches the whole app delegate against the local server and follows the splash screen to the
 * place where it hands over: the update screen, the tutorials, the login or the signed-in tabs. A
 * test first seeds the stored session, defaults and scripted replies, then launches, moves the
 * manual clock past the start delay and waits for the root or presented screen to change. Tests
 * that run a table of cases repeat this within one fixture, so each round resets the server and
 * builds a new delegate. State kept outside these two, such as the defaults and the shared
 * constants, carries over unless a case sets it again.
 */
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/ForceUpdateVC.h"
#include "app/SplashViewController.h"
#include "auth/LoginVC.h"
#include "home/PassengerHomeVC.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "profile/TutorialsVC.h"
#include "rides/DriverHomeVC.h"
#include "tests/support/Screenshot.h"

#include <QJsonDocument>
#include <QLabel>
#include <QUrlQuery>

namespace {
struct SplashTest : AppDelegateFixture {
    int quits = 0;
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // The handler only counts, so that choosing Cancel does not end the test program.
        SplashViewController::setQuitHandler([this] { ++quits; });
        // Marks the tutorials as seen, as they would otherwise come before the login; the tutorial
        // test takes the key away again. The base SetUp() has to run first.
        defaults->set(QStringLiteral("sliderKey"), true);
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture and must be gone before the fixture is.
        SplashViewController::setQuitHandler({});
        AppDelegateFixture::TearDown();
    }
    // Null as soon as another controller is the root, which is how the tests tell that the splash
    // has handed over.
    SplashViewController* splash() const { return qobject_cast<SplashViewController*>(root()); }
    // Null also when the splash shows something other than an alert, such as the update screen.
    AlertController* alert() const
    {
        return splash() ? qobject_cast<AlertController*>(splash()->presentedViewController())
                        : nullptr;
    }
    int metadataRequests() const
    {
        return int(server.requestsTo(QStringLiteral("/api/MetaData/GetAll")).size());
    }
    // Wraps the version block the way the metadata reply carries it, under model and
    // ApplicationVersion.
    QByteArray metaWith(const QJsonObject& version) const
    {
        QJsonObject model { { "ApplicationVersion", version } };
        return QJsonDocument(QJsonObject { { "model", model } }).toJson();
    }
    // Goes down from the tab bar to its first tab and from there to the bottom controller of that
    // tab's navigation stack. A wrong type or an empty list at any step gives null, so a test can
    // ask for one home and rule out the other.
    template <typename T> T* rootTab() const
    {
        auto* tabs = qobject_cast<TabBarController*>(root());
        if (!tabs || tabs->viewControllers().isEmpty())
            return nullptr;
        auto* nav = qobject_cast<NavigationController*>(tabs->viewControllers().first());
        return nav ? qobject_cast<T*>(nav->viewControllers().value(0)) : nullptr;
    }
};
} // namespace

TEST_F(SplashTest, FetchesTheMetadataTwoSecondsAfterLoadingWithoutAuthorization)
{
    // With a session stored, a credential would be at hand, so the missing Authorization header
    // below is a property of this request and not of a logged-out user.
    storeSession(1, UserType::passenger);
    ASSERT_TRUE(launch());
    // One millisecond short of the two seconds, nothing may have been sent; the single millisecond
    // added next has to bring the request.
    clock.advance(1999);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(metadataRequests(), 0);
    clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return metadataRequests() == 1; }));
    const DevRequest request = server.requestsTo(QStringLiteral("/api/MetaData/GetAll")).first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_TRUE(request.header("Authorization").isEmpty());
    // Asks only that the header is there and makes no claim about its value.
    EXPECT_FALSE(request.header("tavro-key").isNull());
    ASSERT_TRUE(waitFor([] { return AppConstants::shared().appMetaData.has_value(); }));
    EXPECT_TRUE(AppConstants::shared().appMetaData->cities);
}

TEST_F(SplashTest, TheCarWaitsJustLeftOfTheScreenOnTheLine)
{
    ASSERT_TRUE(launch());
    // Off screen in the first frame, its picture comes once that frame is up.
    ASSERT_TRUE(waitFor([&] {
        return splash() && splash()->carImageView() && !splash()->carImageView()->pixmap().isNull();
    }));
    const QRect car = splash()->carImageView()->geometry();
    EXPECT_GT(car.width(), 0);
    // QRect::right() is left + width - 1, so a car 80 wide at x = -80 gives -1: its last column
    // lies directly beside the screen's first.
    EXPECT_EQ(car.right(), -1);
    // bottom() is likewise the last row inside, so one more is the first row below the car, where
    // the line begins.
    EXPECT_EQ(car.bottom() + 1, splash()->lineView()->y());
}

// A failed request and a success without a usable record both offer Retry and Cancel
// with the reply's own message where it has one; each Retry sends one request, and
// the metadata stored earlier in the run stays.
TEST_F(SplashTest, FailuresOfferRetryAndCancel)
{
    const QString generic = CustomAPIError(CustomAPIError::internalServerError).message();
    const QString network = CustomAPIError(CustomAPIError::NetworkError).message();
    const struct {
        const char* name;
        DevReply reply;
        QString message;
    } cases[] = {
        // An error block without a number reads as error 0, the network error.
        { "server error", DevReply { .status = 500, .body = "{}" }, network },
        { "dropped", DevReply { .drop = true }, network },
        { "empty success", DevReply { .status = 200, .body = "" }, generic },
        { "undecodable success",
            DevReply { .status = 200, .body = R"({"model":{"MinCount":"x"}})" }, generic },
        { "null model", DevReply { .status = 200, .body = R"({"model":null})" }, generic },
        { "no model", DevReply { .status = 200, .body = R"({})" }, generic },
        { "null model with a message",
            DevReply { .status = 200,
                .body = R"({"model":null,"metas":{"result":"0","message":"Down for upkeep"}})" },
            QStringLiteral("Down for upkeep") },
        { "result 0 with a message",
            DevReply { .status = 200, .body = R"({"metas":{"result":0,"message":"Try later"}})" },
            QStringLiteral("Try later") },
        { "result 0 without a message",
            DevReply { .status = 200, .body = R"({"metas":{"result":0}})" }, generic },
        { "error block only",
            DevReply { .status = 200, .body = R"({"errors":{"Code":3,"message":"Busy"}})" },
            QStringLiteral("Busy") },
        { "list model", DevReply { .status = 200, .body = R"({"model":[]})" }, generic },
    };
    // A recognisable record from earlier in the run; the failing replies must not overwrite or
    // clear it.
    MetaDataModel stored;
    stored.whatsappNumber = QStringLiteral("966500000000");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's script and requests, so each case counts from its own launch.
        server.reset();
        AppConstants::shared().reset();
        AppConstants::shared().appMetaData = stored;
        // Answers each request alike, so the Retry taps below run into the same failure again.
        server.scriptAlways(QStringLiteral("MetaData/GetAll"), c.reply);
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(launch());
        passStartDelay();
        ASSERT_TRUE(waitFor([&] { return alert() != nullptr; }));
        EXPECT_EQ(alert()->title(), L(QStringLiteral("Warning")));
        // Compared as standard strings so that a mismatch is printed as readable text.
        EXPECT_EQ(alert()->message().toStdString(), c.message.toStdString());
        ASSERT_EQ(alert()->actions().size(), 2);
        EXPECT_EQ(alert()->actions()[0].title(), L(QStringLiteral("Retry")));
        EXPECT_EQ(alert()->actions()[0].style(), AlertAction::Style::Default);
        EXPECT_EQ(alert()->actions()[1].title(), L(QStringLiteral("Cancel")));
        EXPECT_EQ(alert()->actions()[1].style(), AlertAction::Style::Destructive);

        // Two taps, because the alert that follows a failed retry has to offer a working Retry as
        // well.
        for (int tap = 1; tap <= 2; ++tap) {
            const int before = metadataRequests();
            // A QPointer turns null when the old alert is deleted. A plain pointer could compare
            // equal to a new alert placed at the same address, and the wait would then never end.
            QPointer<AlertController> shown = alert();
            shown->triggerAction(0);
            ASSERT_TRUE(waitFor([&] { return alert() && alert() != shown; }));
            // One new request per tap (the HTTP stack may resend a dropped GET once).
            EXPECT_GT(metadataRequests(), before);
            EXPECT_LE(metadataRequests(), before + (c.reply.drop ? 2 : 1));
        }
        // The quit counter runs on through all the cases, so a rise by one is checked rather than
        // a fixed number.
        const int before = quits;
        alert()->triggerAction(1);
        ASSERT_TRUE(waitFor([&] { return quits == before + 1; }));
        ASSERT_TRUE(AppConstants::shared().appMetaData);
        EXPECT_EQ(AppConstants::shared().appMetaData->whatsappNumber, stored.whatsappNumber);
    }
}

// A good record replaces the stored metadata whole, members the new reply leaves out
// included, whatever its status block says.
TEST_F(SplashTest, AGoodReplyReplacesTheStoredMetadataWhole)
{
    MetaDataModel stored;
    stored.whatsappNumber = QStringLiteral("966500000000");
    AppConstants::shared().appMetaData = stored;
    // The reply holds MinCount but no WhatsApp number, so a merge with the stored record would
    // leave the old number in place and fail the check below.
    server.scriptAlways(QStringLiteral("MetaData/GetAll"),
        DevReply { .status = 200, .body = R"({"model":{"MinCount":4},"metas":{"result":"1"}})" });
    ASSERT_TRUE(launch());
    passStartDelay();
    // Waits for the new value itself; merely having metadata proves nothing, as a record is stored
    // before the launch.
    ASSERT_TRUE(waitFor([] {
        const auto& meta = AppConstants::shared().appMetaData;
        return meta && meta->minCount == 4;
    }));
    EXPECT_FALSE(AppConstants::shared().appMetaData->whatsappNumber);
    EXPECT_FALSE(alert());
}

TEST_F(SplashTest, ANewerForcedVersionShowsTheUpdateScreenAndNothingFollows)
{
    // With a session stored, a splash that carried on would ask for the profile, so the absence of
    // that request means something.
    storeSession(1, UserType::passenger);
    // "1.10" counts as newer than the app's 1.0, so the update screen has to come.
    server.scriptAlways(QStringLiteral("MetaData/GetAll"),
        DevReply {
            .body = metaWith({ { "ForceUpdateIos", true }, { "VersionNumberIos", "1.10" } }) });
    ASSERT_TRUE(launch());
    passStartDelay();
    ASSERT_TRUE(waitFor([&] { return splash() && splash()->presentedViewController(); }));
    auto* update = qobject_cast<ForceUpdateVC*>(splash()->presentedViewController());
    ASSERT_TRUE(update);
    EXPECT_EQ(update->updateButton()->text(), L(QStringLiteral("update")));
    EXPECT_EQ(update->updateHintLabel()->text(), L(QStringLiteral("update_hint_sentence")));
    // Earlier traffic is cleared and the clock moved ten seconds on, so that any step still
    // waiting on a timer would run and leave a profile request behind.
    server.clearRequests();
    ASSERT_TRUE(server.waitIdle());
    clock.advance(10000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/Users/GetUserProfile")).isEmpty());
    EXPECT_TRUE(splash());
    saveScreenshot(delegate->window, QStringLiteral("force-update"));
}

TEST_F(SplashTest, UpdateIsForcedOnlyForANewerVersionWithTheFlag)
{
    // Both conditions are needed. Against the app's 1.0, the versions 1.0.1 and 2.0b count as
    // newer, while 1.0 and 0.9 do not; 9.0 forces nothing when the flag is false or left out.
    const struct {
        QJsonObject version;
        bool forced;
    } cases[] = {
        { { { "ForceUpdateIos", true }, { "VersionNumberIos", "1.0.1" } }, true },
        { { { "ForceUpdateIos", true }, { "VersionNumberIos", "1.0" } }, false },
        { { { "ForceUpdateIos", true }, { "VersionNumberIos", "0.9" } }, false },
        { { { "ForceUpdateIos", true } }, false }, // "1.0" against the app's 1.0
        { { { "ForceUpdateIos", false }, { "VersionNumberIos", "9.0" } }, false },
        { { { "VersionNumberIos", "9.0" } }, false },
        { { { "ForceUpdateIos", true }, { "VersionNumberIos", "2.0b" } }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QJsonDocument(c.version).toJson(QJsonDocument::Compact).constData());
        server.reset();
        server.scriptAlways(
            QStringLiteral("MetaData/GetAll"), DevReply { .body = metaWith(c.version) });
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(launch());
        passStartDelay();
        // Accepts either outcome, the update screen or the navigation root that replaces the
        // splash, so that a wrong choice fails on the check below instead of running into the
        // timeout.
        ASSERT_TRUE(waitFor([&] {
            return (splash() && qobject_cast<ForceUpdateVC*>(splash()->presentedViewController()))
                || qobject_cast<NavigationController*>(root());
        }));
        EXPECT_EQ(splash() != nullptr, c.forced);
    }
}

TEST_F(SplashTest, TutorialsShowOnceThenTheLoginRoot)
{
    // Takes back what SetUp() stored, which makes this a first launch.
    defaults->remove(QStringLiteral("sliderKey"));
    ASSERT_TRUE(launch());
    passStartDelay();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TutorialsVC*>(root()) != nullptr; }));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/Users/GetUserProfile")).isEmpty());
    // Stores the key and changes the root within the call, so both can be checked without waiting.
    qobject_cast<TutorialsVC*>(root())->skipTutorial();
    EXPECT_TRUE(defaults->boolean(QStringLiteral("sliderKey")));
    ASSERT_TRUE(qobject_cast<NavigationController*>(root()));

    // A second app over the same defaults: the key just stored has to lead it past the tutorials
    // to the login.
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(launch());
    passStartDelay();
    ASSERT_TRUE(waitFor([&] {
        auto* nav = qobject_cast<NavigationController*>(root());
        return nav && qobject_cast<LoginVC*>(nav->topViewController());
    }));
    saveScreenshot(delegate->window, QStringLiteral("login-root"));
}

TEST_F(SplashTest, AStoredSessionRefreshesTheProfileRegistersThePushTokenAndOpensItsTabs)
{
    const struct {
        UserType type;
        bool captain;
        const char* screenshot;
    } cases[] = {
        { UserType::captain, true, "captain-tabs" },
        { UserType::passenger, false, "passenger-tabs" },
    };
    for (const auto& c : cases) {
        server.reset();
        // Each launch waits for a token of its own, not the one the last case stored.
        defaults->remove(QStringLiteral("AppDeviceToken"));
        storeSession(1, c.type);
        // The previous case's token must not pass for this launch's.
        defaults->remove(QStringLiteral("AppDeviceToken"));
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(launch());
        // Waits for the push token before the clock is moved, so that it is in the defaults by the
        // time the signed-in home opens and can be registered.
        ASSERT_TRUE(waitFor([&] { return defaults->contains(QStringLiteral("AppDeviceToken")); }));
        passStartDelay();
        ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()) != nullptr; }));
        const auto profile = server.requestsTo(QStringLiteral("/api/Users/GetUserProfile"));
        // One launch refreshes the profile once; the server was reset at the start of the case, so
        // the other case's request is not counted.
        ASSERT_EQ(profile.size(), 1);
        EXPECT_TRUE(profile.first().header("Authorization").startsWith("Bearer "));
        // Checked together with the next line, so the right home has to be there and the other one
        // must not be.
        EXPECT_EQ(rootTab<DriverHomeVC>() != nullptr, c.captain);
        EXPECT_EQ(rootTab<PassengerHomeVC>() != nullptr, !c.captain);
        // The previous case's app may still deliver a late registration of its own
        // token: look for this launch's token.
        const QString token = defaults->string(QStringLiteral("AppDeviceToken"));
        QJsonObject body;
        ASSERT_TRUE(waitFor([&] {
            // Goes through all the registrations and keeps the one that carries this token; until
            // it arrives the body stays empty and the wait goes on.
            for (const DevRequest& r : server.requestsTo(QStringLiteral("/api/users/AddToken"))) {
                const QJsonObject o = QJsonDocument::fromJson(r.body).object();
                if (o.value("Token").toString() == token)
                    body = o;
            }
            return !body.isEmpty();
        }));
        EXPECT_EQ(body.value("OS").toString(), QStringLiteral("ios"));
        // Lets the requests still under way finish, so that the picture shows a settled screen.
        ASSERT_TRUE(server.waitIdle());
        saveScreenshot(delegate->window, QString::fromLatin1(c.screenshot));
    }
}

TEST_F(SplashTest, AProfileThatIsNotEnabledOrFailsLeadsToLogin)
{
    // Enabled has to be present and true: a profile with false, one without the member, an empty
    // model and a failed request all end at the login.
    const struct {
        const char* name;
        DevReply reply;
    } cases[] = {
        { "disabled", DevReply { .body = R"({"model":{"Id":1,"Enabled":false,"Name":"Sara"}})" } },
        { "no Enabled", DevReply { .body = R"({"model":{"Id":1,"Name":"Sara"}})" } },
        { "no model", DevReply { .body = R"({"model":null})" } },
        { "server error", DevReply { .status = 500, .body = "{}" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        storeSession(1, UserType::passenger);
        server.scriptAlways(QStringLiteral("Users/GetUserProfile"), c.reply);
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(launch());
        passStartDelay();
        ASSERT_TRUE(waitFor([&] {
            auto* nav = qobject_cast<NavigationController*>(root());
            return nav && qobject_cast<LoginVC*>(nav->topViewController());
        }));
        // A failed refresh keeps the stored login.
        EXPECT_TRUE(AppUser::shared().isLogin());
        // The push token is registered only for a user who gets in, so no request for it may have
        // been sent on the way to the login.
        EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/users/AddToken")).isEmpty());
    }
}

TEST_F(SplashTest, AKeptLinkSignsALoggedOutUserInOnlyWithACode)
{
    // A link of this kind carries no code to verify, so the launch goes to the login as if there
    // were no link.
    LaunchState::pendingDeepLink = CreateTripLink {};
    ASSERT_TRUE(launch());
    passStartDelay();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<NavigationController*>(root()) != nullptr; }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/VerifyDeeplinkCode")).isEmpty());

    server.reset();
    // Makes the server know code 9876 for trip 555, the same pair the link below carries; the
    // reset before it has cleared the first half's requests.
    server.state().accounts.addDeepLinkCode(555, 9876, 1);
    LaunchState::pendingDeepLink = TripDetailsLink { 555, 9876 };
    defaults->set(QStringLiteral("UserTypeID"), 2);
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(launch());
    passStartDelay();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<TabBarController*>(root()) != nullptr; }));
    const auto verify = server.requestsTo(QStringLiteral("/api/VerifyDeeplinkCode"));
    // The link is verified once, with its trip id sent as RequestId and its code as DeeplinkCode,
    // as the query checks show.
    ASSERT_EQ(verify.size(), 1);
    const QUrlQuery query(QString::fromLatin1(verify.first().query));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("RequestId")), QStringLiteral("555"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("DeeplinkCode")), QStringLiteral("9876"));
    EXPECT_TRUE(AppUser::shared().isLogin());
    EXPECT_TRUE(LaunchState::pendingDeepLink); // never cleared
}
