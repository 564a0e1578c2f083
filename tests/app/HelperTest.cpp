/*
 * Exercises the app's edges towards the outside: the daily request key, the launch push payload,
 * links handed to other apps, push token registration and the end of a session. The usual pattern
 * is to swap a hook or store for one the test can watch, call Helper, and check what reached it.
 * The configuration, link hooks, keychain, user and analytics queue are shared by the whole
 * process, so tests that replace them restore or clear them before ending. Network results arrive
 * later, so those tests wait for a request or a stored value before checking it.
 */
#include "app/Helper.h"
#include "app/SessionEnd.h"
#include "app/core/UrlOpener.h"
#include "auth/core/AppUser.h"
#include "devserver/DevServer.h"
#include "net/NetHooks.h"
#include "net/RequestKey.h"
#include "platform/AppConfig.h"
#include "platform/KeychainStore.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Collects links instead of opening them, for as long as the object lives. The handler captures
// this, so the object must stay where it was built.
struct OpenerCapture {
    QList<QUrl> opened;
    OpenerCapture()
    {
        UrlOpener::setHandler([this](const QUrl& url) {
            opened.append(url);
            // Reports success to the caller, so a refused link shows up as one that never reached
            // the list.
            return true;
        });
        // No other app installed unless a test says so.
        UrlOpener::setSchemeCheck([](const QString&) { return false; });
    }
    ~OpenerCapture()
    {
        // Must happen before the list is destroyed, or a later open would append to a dead object.
        UrlOpener::setHandler({});
        UrlOpener::setSchemeCheck({});
    }
};

} // namespace

// The key is the hex MD5 of the API key followed directly by the UTC midnight in milliseconds, so
// it stays the same for one UTC day.
TEST(HelperRequestKeyTest, IsTheMd5OfTheKeyAndTheUtcMidnightMilliseconds)
{
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(15, 30), QTimeZone::utc());
    // 2024-03-05T00:00:00Z is 1709596800000 ms after the epoch.
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash("secret-key1709596800000", QCryptographicHash::Md5).toHex());
    EXPECT_EQ(RequestKey::forDay(QStringLiteral("secret-key"), afternoon), expected);
    EXPECT_EQ(expected.size(), 32);

    // Same UTC day, whatever the local zone says; a new key after 00:00 UTC.
    const QDateTime riyadhEvening(QDate(2024, 3, 6), QTime(2, 59), QTimeZone(3 * 3600));
    EXPECT_EQ(RequestKey::forDay(QStringLiteral("secret-key"), riyadhEvening), expected);
    const QDateTime justBefore(QDate(2024, 3, 5), QTime(23, 59, 59, 999), QTimeZone::utc());
    EXPECT_EQ(RequestKey::forDay(QStringLiteral("secret-key"), justBefore), expected);
    // One millisecond after 23:59:59.999 is midnight UTC, the first instant with a new key.
    EXPECT_NE(RequestKey::forDay(QStringLiteral("secret-key"), justBefore.addMSecs(1)), expected);

    // Without an API key there is no result at all, rather than a hash of the date alone.
    EXPECT_FALSE(RequestKey::forDay(QString(), afternoon));
}

TEST(HelperRequestKeyTest, RefreshReplacesTheKeyAndAMissingApiKeyKeepsIt)
{
    // The configuration is process-wide, so the previous one is kept and put back at the end.
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    config.set(AppConfig::apiKey, QStringLiteral("k1"));
    AppConfig::setCurrent(config);
    // Connects net's key lookup to Helper, so NetHooks::requestKey() below returns the refreshed
    // value.
    SessionEnd::installNetHooks();
    Helper::refreshRequestKey();
    const QString k1 = *RequestKey::forDay(QStringLiteral("k1"), QDateTime::currentDateTimeUtc());
    // The refreshed key may appear only after the call returns, so it is polled for.
    ASSERT_TRUE(waitFor([&] { return Helper::requestKeyValue() == k1; }));
    EXPECT_EQ(NetHooks::requestKey(), k1);

    // An empty configuration has no API key; asking for a key then must leave the earlier one in
    // place instead of blanking it.
    AppConfig::setCurrent(AppConfig {});
    Helper::requestKey();
    EXPECT_EQ(Helper::requestKeyValue(), k1);
    AppConfig::setCurrent(saved);
}

// Values may come as numbers or as text, and anything unreadable is dropped field by field without
// failing the payload.
TEST(HelperPushTest, ParsesTheLaunchPayload)
{
    const struct {
        QVariantMap payload;
        // Trip ids must be whole and positive: 0, -3, 4.5 and true give no trip, while 4.0 reads
        // as 4. 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so
        // the value must not pass through one.
        std::optional<qint64> tripId;
        // Text follows the same strict reading: "+7" is 7, while "7a", empty text and a number too
        // large for qint64 give nothing.
        std::optional<qint64> type;
        // A reservation appears only when IsPassenger is present as text. A boolean true does not
        // produce one, and neither does a ReservationId alone.
        bool reservation;
    } cases[] = {
        { { { "TripId", 42 }, { "NotificationType", 3 } }, 42, 3, false },
        { { { "TripId", QStringLiteral("42") }, { "NotificationType", QStringLiteral("7") } }, 42,
            7, false },
        { { { "NotificationType", QStringLiteral("+7") } }, std::nullopt, 7, false },
        { { { "NotificationType", QStringLiteral("7a") } }, std::nullopt, std::nullopt, false },
        { { { "NotificationType", QStringLiteral("") } }, std::nullopt, std::nullopt, false },
        { { { "NotificationType", QStringLiteral("99999999999999999999") } }, std::nullopt,
            std::nullopt, false },
        { { { "TripId", 0 } }, std::nullopt, std::nullopt, false },
        { { { "TripId", -3 } }, std::nullopt, std::nullopt, false },
        { { { "TripId", QStringLiteral("x") } }, std::nullopt, std::nullopt, false },
        { { { "TripId", 4.0 } }, 4, std::nullopt, false },
        // Ids above 2^53 keep every digit, as a number or as text.
        { { { "TripId", qint64(9007199254740993) } }, 9007199254740993, std::nullopt, false },
        { { { "TripId", QStringLiteral("9007199254740993") } }, 9007199254740993, std::nullopt,
            false },
        { { { "TripId", 4.5 } }, std::nullopt, std::nullopt, false },
        { { { "TripId", true } }, std::nullopt, std::nullopt, false },
        { { { "ReservationId", 8 } }, std::nullopt, std::nullopt, false },
        { { { "IsPassenger", true } }, std::nullopt, std::nullopt, false },
        { { { "IsPassenger", QStringLiteral("true") } }, std::nullopt, std::nullopt, true },
    };
    for (const auto& c : cases) {
        const LaunchPushResult r = Helper::parsePushPayload(c.payload);
        // Flattens a missing trip to nullopt so that one comparison covers both cases.
        const std::optional<qint64> trip = r.trip ? r.trip->id : std::nullopt;
        EXPECT_EQ(trip, c.tripId) << QVariant(c.payload).toString().toStdString();
        if (r.trip) {
            // Comparing with a model that has only its id set proves that the payload fills in no
            // other trip field.
            TripModel onlyId;
            onlyId.id = c.tripId;
            EXPECT_EQ(*r.trip, onlyId);
        }
        EXPECT_EQ(r.notificationType, c.type);
        EXPECT_EQ(r.reservation.has_value(), c.reservation);
    }
}

TEST(HelperPushTest, ReadsTheReservationPart)
{
    // Leading blanks and letter case in IsPassenger are ignored, so "  Yes" counts as true.
    const LaunchPushResult r = Helper::parsePushPayload({
        { "IsPassenger", QStringLiteral("  Yes") },
        { "ReservationId", 11 },
        { "DriverName", QStringLiteral("Fahd") },
        { "DriverImage", 3 }, // wrong type: absent
        { "TripTypeId", 2 },
        { "RealCost", 25 },
        { "CouponValue", 2.5 },
    });
    ASSERT_TRUE(r.reservation);
    EXPECT_TRUE(r.reservation->isPassenger);
    EXPECT_EQ(r.reservation->reservationId, 11);
    EXPECT_EQ(r.reservation->driverName, QStringLiteral("Fahd"));
    // A number where text is expected leaves just this field absent; the rest of the reservation
    // survives.
    EXPECT_FALSE(r.reservation->driverImage);
    EXPECT_EQ(r.reservation->tripTypeId, 2);
    // The cost comes from RealCost, and the integer 25 is widened to a double.
    EXPECT_EQ(r.reservation->tripCost, 25.0);
    EXPECT_EQ(r.reservation->couponValue, 2.5);

    // Each of these texts, even the empty one, still yields a reservation, which is why it can be
    // dereferenced here; only the flag inside is false.
    for (const char* text : { "0", "no", "", "false" })
        EXPECT_FALSE(Helper::parsePushPayload({ { "IsPassenger", QString::fromLatin1(text) } })
                         .reservation->isPassenger)
            << text;
    EXPECT_TRUE(Helper::parsePushPayload({ { "IsPassenger", QStringLiteral("1") } })
                    .reservation->isPassenger);
}

// Refused calls leave no entry, so the expected list is shorter than the series of calls and also
// fixes their order.
TEST(HelperOpenerTest, OpensOnlyFixedSchemes)
{
    OpenerCapture capture;
    // The plus and the spaces are stripped, leaving the digits for a wa.me link. openWhatsApp
    // accepts either a ready web link or bare digits, and turns the digits into the same kind of
    // link.
    Helper::openWhatsAppNumber(QStringLiteral("+966 50 123 4567"), nullptr);
    Helper::openWhatsApp(QStringLiteral("https://wa.me/966500000000"), nullptr);
    Helper::openWhatsApp(QStringLiteral("966511111111"), nullptr);
    Helper::openWhatsApp(QStringLiteral("javascript:alert(1)"), nullptr); // refused
    Helper::openWhatsApp(QStringLiteral("whatsapp://send?phone=1"), nullptr); // refused
    // A text that is no number is never opened as a link of its own.
    Helper::openWhatsAppNumber(QStringLiteral("https://evil.example/x"), nullptr);
    Helper::sendMail(QStringLiteral("help@tavro.sa"));
    Helper::openURLString(QStringLiteral("file:///etc/passwd")); // refused
    Helper::openURLString(QStringLiteral("http://127.0.0.1/terms"));
    // Dialing needs a cellular line, so one is reported here; without it callPhone would show an
    // alert.
    UrlOpener::setCellularCheck([] { return true; });
    Helper::callPhone(QStringLiteral("050 123 4567"), nullptr);
    // Spaces in a phone number are dropped, but a semicolon or letters refuse the whole call
    // instead of being filtered out.
    Helper::callPhone(QStringLiteral("050;rm"), nullptr); // refused
    // The capture reports no other app installed, so the route falls back to Apple's web maps.
    // Coordinates print in shortest form: 39.0 becomes 39.
    Helper::openRouteInMaps(24.5, 46.25, 21.5, 39.0);
    // With an empty first argument the expected address has only a destination and no saddr.
    Helper::openDirectionsInMaps(QString(), 24.7136, 46.6753);
    UrlOpener::setCellularCheck({});

    const QStringList expected {
        QStringLiteral("https://wa.me/966501234567"),
        QStringLiteral("https://wa.me/966500000000"),
        QStringLiteral("https://wa.me/966511111111"),
        QStringLiteral("mailto:help@tavro.sa"),
        QStringLiteral("http://127.0.0.1/terms"),
        QStringLiteral("tel:0501234567"),
        QStringLiteral("https://maps.apple.com/?saddr=24.5,46.25&daddr=21.5,39&dirflg=d"),
        QStringLiteral("https://maps.apple.com/?daddr=24.7136,46.6753&dirflg=d"),
    };
    QStringList got;
    for (const QUrl& u : capture.opened)
        got.append(u.toString());
    // Joined into one text, so a mismatch prints both complete lists rather than two lengths.
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// There are two gates: UrlOpener::open takes no app schemes, and openApp takes them only from a
// fixed set, whatever is installed.
TEST(HelperOpenerTest, AppSchemesOpenOnlyFromTheLinksTheAppBuilds)
{
    OpenerCapture capture;
    // Every scheme counts as installed, so the refusals below come from the scheme rules and not
    // from a missing app.
    UrlOpener::setSchemeCheck([](const QString&) { return true; });
    // A link from outside input (here the server's WhatsApp text) never opens an app.
    Helper::openWhatsApp(QStringLiteral("whatsapp://send?phone=1"), nullptr);
    EXPECT_FALSE(UrlOpener::open(QUrl(QStringLiteral("tg://msg?text=x"))));
    for (const char* other : { "javascript:alert(1)", "file:///etc/passwd", "sms:123", "x://y" })
        EXPECT_FALSE(UrlOpener::openApp(QUrl(QString::fromLatin1(other)))) << other;
    // With Google Maps available the same route as in the previous test goes to the app, in its
    // own query format.
    Helper::openRouteInMaps(24.5, 46.25, 21.5, 39.0);
    // From here on only Google Maps is missing, which shows that canOpenApp needs both a permitted
    // scheme and an installed app.
    UrlOpener::setSchemeCheck([](const QString& scheme) { return scheme != u"comgooglemaps"; });
    EXPECT_FALSE(UrlOpener::canOpenApp(QUrl(QStringLiteral("comgooglemaps://?daddr=1,2"))));
    // QUrl lowercases schemes, so mixed case still matches.
    EXPECT_TRUE(UrlOpener::canOpenApp(QUrl(QStringLiteral("WhatsApp://send?text=a"))));
    // Exactly one captured link also proves that none of the refused calls above got through.
    EXPECT_EQ(capture.opened,
        QList<QUrl>({ QUrl(QStringLiteral(
            "comgooglemaps://?saddr=24.5,46.25&daddr=21.5,39&directionsmode=driving")) }));
}

TEST(HelperOpenerTest, CallingWithoutASimShowsAnAlertInsteadOfDialing)
{
    OpenerCapture capture;
    Window window;
    auto* screen = new ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    UrlOpener::setCellularCheck([] { return false; });
    Helper::callPhone(QStringLiteral("0501234567"), screen);
    // Cleared before the assertions, because a failing ASSERT returns from the test and would
    // leave the hook set for later tests.
    UrlOpener::setCellularCheck({});
    EXPECT_TRUE(capture.opened.isEmpty());
    auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("No SIM card inserted."));
    // The size is asserted before the first action is indexed.
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->actions()[0].style(), AlertAction::Style::Destructive);
}

// AppDeviceToken holds the token the platform gave, and AppUser::deviceTokenKey the one the server
// accepted. Only a successful reply writes the second.
TEST(HelperDeviceTokenTest, RegistersThePushTokenAndKeepsItOnSuccess)
{
    TestDefaults defaults;
    KeychainStore::setShared(std::make_shared<MemoryKeychain>());
    DevServer server;
    ASSERT_TRUE(server.start());
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    config.set(AppConfig::apiOrigin, server.origin());
    AppConfig::setCurrent(config);
    const QString path = QStringLiteral("/api/users/AddToken");

    Helper::registerDeviceToken(); // no push token yet: nothing sent
    // Waiting for the server to go idle gives a stray request time to show up before the list is
    // checked for being empty.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requestsTo(path).isEmpty());

    defaults->set(QStringLiteral("AppDeviceToken"), QStringLiteral("push-1"));
    server.scriptNext(QStringLiteral("users/AddToken"),
        DevReply { .status = 500, .body = R"({"errors":{"Code":3}})" });
    Helper::registerDeviceToken();
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(path).size() == 1; }));
    // The request is counted when it arrives, before its reply is dealt with, so the wait goes on
    // until traffic stops.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_FALSE(defaults->contains(AppUser::deviceTokenKey)); // a failure stores nothing

    server.scriptNext(QStringLiteral("users/AddToken"),
        DevReply { .status = 200, .body = R"({"model":{"OS":"ios","Token":"push-1","Id":3}})" });
    // The failed attempt stored nothing, so this call sends the same token again.
    Helper::registerDeviceToken();
    ASSERT_TRUE(waitFor([&] { return defaults->string(AppUser::deviceTokenKey) == u"push-1"; }));
    // The last entry is the successful attempt. Comparing the whole object also rules out extra
    // fields in the body.
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo(path).constLast().body).object();
    EXPECT_EQ(body,
        (QJsonObject { { QStringLiteral("OS"), QStringLiteral("ios") },
            { QStringLiteral("Token"), QStringLiteral("push-1") } }));
    AppConfig::setCurrent(saved);
    KeychainStore::setShared(nullptr);
}

namespace {

// Q_OBJECT gives the class its own meta-object, so qobject_cast can tell it from a plain
// ViewController. Being declared in a source file, it needs the moc include at the end.
class LoginScreen : public ViewController {
    Q_OBJECT
};

// Supplies SessionEnd with a way to recognise the login screen and a way to install it, so the
// timeout can be followed without the real login flow.
struct SessionTimeoutTest : ::testing::Test {
    TestDefaults defaults;
    Window window;
    // Counts installs, which tells a repeated timeout that was ignored from one that built the
    // login screen again.
    int loginRoots = 0;
    void SetUp() override
    {
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        // Reloaded after the keychain swap, so the shared user does not keep a login from an
        // earlier test.
        AppUser::shared().reload();
        SessionEnd::setLoginScreenMatcher([](const ViewController* vc) {
            return qobject_cast<const LoginScreen*>(vc) != nullptr;
        });
        SessionEnd::setLoginRootInstaller([this] {
            ++loginRoots;
            window.setRootViewController(new NavigationController(new LoginScreen));
        });
        ProductAnalytics::mainInstance().initialize(QStringLiteral("t"), false, 60);
        window.makeKeyAndVisible();
    }
    void TearDown() override
    {
        // The installer captures this fixture, so both hooks are cleared before it is destroyed.
        SessionEnd::setLoginScreenMatcher({});
        SessionEnd::setLoginRootInstaller({});
        ProductAnalytics::mainInstance().reset();
        AppUser::shared().reload();
        KeychainStore::setShared(nullptr);
    }
    // Names in queue order; events count as soon as they are queued, without being sent anywhere.
    static QStringList events()
    {
        QStringList names;
        for (const ProductAnalytics::Event& e : ProductAnalytics::mainInstance().queuedEvents())
            names.append(e.name);
        return names;
    }
};

} // namespace

TEST_F(SessionTimeoutTest, EndsTheSessionOnceAndThenIgnoresTheLoginScreen)
{
    // An ordinary screen must be on top, since a timeout over the login screen is ignored.
    window.setRootViewController(new NavigationController(new ViewController));
    UserModel user;
    user.id = 4;
    Token t;
    t.accessToken = QStringLiteral("tok");
    user.token = QList<Token> { t };
    AppUser::shared().setUserData(user);
    ASSERT_TRUE(AppUser::shared().isLogin());

    // Net hooks are process-wide and may already be installed by an earlier test. The count is 1
    // either way: if this call ends the session, the login screen is on top and the call after
    // installNetHooks() is ignored.
    NetHooks::runSessionTimeout(); // through net's 401 hook
    SessionEnd::installNetHooks();
    NetHooks::runSessionTimeout();
    EXPECT_EQ(loginRoots, 1);
    EXPECT_FALSE(AppUser::shared().isLogin());
    ASSERT_EQ(events(), QStringList { QStringLiteral("Session_Timeout") });
    // The event still carries user id 4 although the user is logged out by now, so the id has to
    // be read before the user data is cleared.
    EXPECT_EQ(
        ProductAnalytics::mainInstance().queuedEvents()[0].properties.value(QStringLiteral("Id")),
        QVariant(qint64(4)));

    // The login screen is on top now: a second 401 changes nothing and logs nothing.
    AppUser::shared().setUserData(user);
    // The user is logged in again with the login screen still showing, so an unwanted second
    // logout would be visible in isLogin().
    Helper::sessionTimeout();
    EXPECT_EQ(loginRoots, 1);
    EXPECT_TRUE(AppUser::shared().isLogin());
    EXPECT_EQ(events().size(), 1);
}

#include "HelperTest.moc"
