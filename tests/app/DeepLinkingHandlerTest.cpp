// App links: the grammar and number rules, and what an opened link does, logged in
// and logged out, through the app delegate against the devserver.
#include "app/DeepLinkingHandler.h"

#include "app/Coordinator.h"
#include "auth/LoginVC.h"
#include "home/PassengerHomeVC.h"
#include "net/KeychainService.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "rides/RequestUberTripVC.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "trips/TripDetailsVC.h"

#include <QUrlQuery>
#include <cmath>

namespace {

// Host matters as well as path: the same kind of link on another host changes nothing in the
// logged-in test, so a link that should work has to start from here.
const QString base = QStringLiteral("tavrocar://tavro.example/");

// Escapes in the tail stay as written until the handler reads the query, so a case can tell an
// encoded plus (%2B) from a bare one.
std::optional<DeepLinkingType> parse(const QString& tail)
{
    return DeepLinkingHandler::parse(QUrl(base + tail));
}

// An unparsable link and a link of another type both come back as nullopt, so a nullopt case
// proves only that no trip details link was read.
std::optional<TripDetailsLink> details(const QString& tail)
{
    const auto link = parse(tail);
    if (!link || !std::holds_alternative<TripDetailsLink>(*link))
        return std::nullopt;
    return std::get<TripDetailsLink>(*link);
}

// Collapses a refused link and a link of another type into nullopt, as details() does, and
// otherwise hands back the trip alone.
std::optional<PrivateTripModel> createTrip(const QString& tail)
{
    const auto link = parse(tail);
    if (!link || !std::holds_alternative<CreateTripLink>(*link))
        return std::nullopt;
    return std::get<CreateTripLink>(*link).trip;
}

// Holds just the four coordinates a createTrip link must have. It ends inside the query, so tests
// add optional parameters by appending text that begins with "&".
const QString route = QStringLiteral("createTrip?sourceLat=24.7136&sourceLang=46.6753&"
                                     "destinationLat=21.4858&destinationLang=39.1925");

} // namespace

// Only the last path segment selects the link type, in any letter case and with a trailing slash
// allowed, while parameter names are case-sensitive: "DETAILS" works but "TripId" does not. Both
// integers have to be present.
TEST(DeepLinkingHandlerParse, TripDetailsLinksAndTheirIntegers)
{
    const struct {
        const char* tail;
        // A nullopt here means the whole link is refused. Integers are an optional single sign and
        // ASCII digits within qint64: %2B5 decodes to +5 and reads as 5, +-5 fails, and
        // 9223372036854775808 fails for being one past the maximum. When tripId is repeated, the
        // first value wins.
        std::optional<qint64> tripId;
    } cases[] = {
        { "details?tripId=5&deepLinkCode=77", 5 },
        { "DETAILS?tripId=5&deepLinkCode=77", 5 },
        { "trip/Details/?tripId=5&deepLinkCode=77", 5 },
        { "details?tripId=%2B5&deepLinkCode=77", 5 },
        { "details?tripId=-3&deepLinkCode=77", -3 },
        { "details?tripId=5&tripId=6&deepLinkCode=77", 5 },
        { "details?tripId=9223372036854775807&deepLinkCode=77", 9223372036854775807LL },
        { "details?TripId=5&deepLinkCode=77", std::nullopt },
        { "details?tripId=5", std::nullopt },
        { "details?tripId=5.0&deepLinkCode=77", std::nullopt },
        { "details?tripId=%205&deepLinkCode=77", std::nullopt },
        { "details?tripId=5%20&deepLinkCode=77", std::nullopt },
        { "details?tripId=%D9%A5&deepLinkCode=77", std::nullopt }, // Arabic-Indic five
        { "details?tripId=%2B&deepLinkCode=77", std::nullopt },
        { "details?tripId=%2B-5&deepLinkCode=77", std::nullopt },
        { "details?tripId=9223372036854775808&deepLinkCode=77", std::nullopt },
        { "details?tripId=&deepLinkCode=77", std::nullopt },
        { "details?tripId&deepLinkCode=77", std::nullopt },
        { "details?tripId=0x10&deepLinkCode=77", std::nullopt },
        { "other?tripId=5&deepLinkCode=77", std::nullopt },
        { "?tripId=5&deepLinkCode=77", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        const auto link = details(QString::fromLatin1(c.tail));
        // Has to be an ASSERT: if only one side held a value, the block below would dereference an
        // empty c.tripId.
        ASSERT_EQ(link.has_value(), c.tripId.has_value());
        if (link) {
            EXPECT_EQ(link->tripId, *c.tripId);
            EXPECT_EQ(link->deepLinkCode, 77);
        }
    }
}

// Latitudes run from -90 to 90 and longitudes up to 180 either side of zero, with the tested
// limits -90 and 180 themselves accepted and 90.0001 refused. Exponents and a bare leading point
// are fine, but hex, inf, nan, blanks and trailing text are not, and 1e999 fails because it
// overflows a double.
TEST(DeepLinkingHandlerParse, CreateTripCoordinatesAreFiniteDecimalsInRange)
{
    const auto plain = createTrip(route);
    ASSERT_TRUE(plain);
    EXPECT_DOUBLE_EQ(plain->sourceLat, 24.7136);
    EXPECT_DOUBLE_EQ(plain->sourceLang, 46.6753);
    EXPECT_DOUBLE_EQ(plain->destinationLat, 21.4858);
    EXPECT_DOUBLE_EQ(plain->destinationLang, 39.1925);

    // One coordinate replaced at a time.
    const struct {
        const char* key;
        const char* value;
        // One unreadable coordinate refuses the whole link; it is not replaced by zero or left out
        // of the trip.
        std::optional<double> read;
    } cases[] = {
        { "sourceLat", "24.7", 24.7 },
        { "sourceLat", "2.47e1", 24.7 },
        { "sourceLat", "%2B24.7", 24.7 },
        { "sourceLat", "-90", -90 },
        { "sourceLang", "180", 180 },
        { "sourceLang", ".5", 0.5 },
        { "sourceLat", "24%2C7", std::nullopt },
        { "sourceLat", "90.0001", std::nullopt },
        { "sourceLang", "-180.5", std::nullopt },
        { "destinationLang", "181", std::nullopt },
        { "sourceLat", "inf", std::nullopt },
        { "sourceLat", "-INF", std::nullopt },
        { "sourceLat", "nan", std::nullopt },
        { "sourceLat", "0x1.8p4", std::nullopt },
        { "sourceLat", "1e999", std::nullopt },
        { "sourceLat", "%2024.7", std::nullopt },
        { "sourceLat", "24.7%20", std::nullopt },
        { "sourceLat", "24.7abc", std::nullopt },
        { "sourceLat", "", std::nullopt },
        { "sourceLat", "1e", std::nullopt },
        { "sourceLat", "%2B-1", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        QUrl url(base + route);
        QUrlQuery query(url);
        // The original value goes first. Otherwise the key would appear twice and the outcome
        // would depend on which copy is read, not on the value under test.
        query.removeAllQueryItems(QString::fromLatin1(c.key));
        // The replacement is joined on as text because the table's values are already
        // percent-encoded: "%2B24.7" must arrive as an encoded plus, and the empty value must
        // still leave "sourceLat=" in the query.
        QString text = query.toString(QUrl::FullyEncoded) + "&" + QString::fromLatin1(c.key) + "="
            + QString::fromLatin1(c.value);
        // StrictMode keeps QUrl from repairing the text, so the parser sees exactly the encoding
        // written in the table.
        url.setQuery(text, QUrl::StrictMode);
        const auto trip = DeepLinkingHandler::parse(url);
        ASSERT_EQ(trip.has_value(), c.read.has_value());
        // Refused values end here; the std::get below needs a link that was actually parsed.
        if (!trip)
            continue;
        const PrivateTripModel& t = std::get<CreateTripLink>(*trip).trip;
        const QString key = QString::fromLatin1(c.key);
        const double got = key == u"sourceLat" ? t.sourceLat
            : key == u"sourceLang"             ? t.sourceLang
            : key == u"destinationLat"         ? t.destinationLat
                                               : t.destinationLang;
        EXPECT_DOUBLE_EQ(got, *c.read);
    }

    // A missing coordinate counts like an unreadable one: without destinationLang there is no
    // trip.
    EXPECT_FALSE(createTrip(
        QStringLiteral("createTrip?sourceLat=24.7&sourceLang=46.6&destinationLat=21.4")));
}

// Optional parameters are lenient where coordinates are strict: a bad one never costs the link
// here.
TEST(DeepLinkingHandlerParse, CreateTripOptionalParameters)
{
    const struct {
        const char* extra;
        // An absent, empty or non-numeric ConsumerId falls back to 2. A readable one is kept even
        // when negative, so -5 stays -5, and %2B8 reads as 8 under the same sign rule as the trip
        // id.
        std::optional<qint64> consumerId;
    } consumers[] = {
        { "", 2 },
        { "&ConsumerId=abc", 2 },
        { "&ConsumerId=", 2 },
        { "&ConsumerId=-5", -5 },
        { "&ConsumerId=%2B8", 8 },
    };
    for (const auto& c : consumers) {
        SCOPED_TRACE(c.extra);
        const auto trip = createTrip(route + QString::fromLatin1(c.extra));
        ASSERT_TRUE(trip);
        EXPECT_EQ(trip->consumerId, c.consumerId);
    }

    const auto bare = createTrip(route);
    ASSERT_TRUE(bare);
    // QString() compares equal to any empty string, so this accepts a null caption as well as an
    // empty one. The reference, distance and copoun below are different: they must be absent.
    EXPECT_EQ(bare->sourceCaption, QString());
    EXPECT_EQ(bare->destinationCaption, QString());
    EXPECT_FALSE(bare->consumerReference);
    EXPECT_FALSE(bare->distance);
    EXPECT_FALSE(bare->copoun);

    // Captions and the reference are percent-decoded as UTF-8, so %20 becomes a space and %2B a
    // literal plus, giving "ref-1+2".
    const auto full = createTrip(route
        + "&sourceCaption=%D8%A7%D9%84%D8%B1%D9%8A%D8%A7%D8%B6&destinationCaption=Jeddah%20Corniche"
          "&ConsumerReference=ref-1%2B2");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->sourceCaption, QString::fromUtf8("الرياض"));
    EXPECT_EQ(full->destinationCaption, "Jeddah Corniche");
    EXPECT_EQ(full->consumerReference, "ref-1+2");
}

namespace {

// Runs links through the delegate's own entry point with the real parser and handler plugged in,
// and reads the outcome from the window's root controller, the stored defaults and the devserver's
// request log.
struct DeepLinkTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        AppDelegate::Collaborators links;
        links.parseDeepLink = [](const QUrl& url) { return DeepLinkingHandler::parse(url); };
        links.handleDeepLink
            = [](const DeepLinkingType& link) { DeepLinkingHandler::shared().handle(link); };
        AppDelegate::setCollaborators(links);
    }
    void TearDown() override
    {
        // The collaborators are static state of AppDelegate, so they are cleared here; otherwise
        // the next test's delegate would still call this handler.
        AppDelegate::setCollaborators({});
        AppDelegateFixture::TearDown();
    }
    // Passes on the delegate's answer, which does not say whether the link was acted on: the
    // logged-in test gets false for a link that pushes a screen.
    bool open(const QString& tail) { return delegate->openUrl(QUrl(base + tail)); }
    // Lists every verification the server has received so far, so a test that opens several links
    // has to compare against an earlier count.
    QList<DevRequest> verifications() const
    {
        return server.requestsTo(QStringLiteral("/api/VerifyDeeplinkCode"));
    }
    // False while the root is anything but a navigation controller with LoginVC on top, which
    // makes it usable as a waitFor condition during a root change.
    bool onLoginRoot() const
    {
        auto* navigation = qobject_cast<NavigationController*>(root());
        return navigation && qobject_cast<LoginVC*>(navigation->topViewController());
    }
    // Null unless the root is a tab bar whose selected tab is a navigation controller, so a
    // non-null result also shows that the home screen has replaced login.
    NavigationController* selectedNavigation() const
    {
        auto* tabs = qobject_cast<TabBarController*>(root());
        return tabs ? qobject_cast<NavigationController*>(tabs->selectedViewController()) : nullptr;
    }
    // Reads the persisted number rather than AppUser, so the tests see what the handler wrote to
    // the defaults.
    int storedUserType() const { return defaults->object(QStringLiteral("UserTypeID")).toInt(); }
};

} // namespace

// The session starts as a captain, so the stored type of 2 afterwards can only come from handling
// the link.
TEST_F(DeepLinkTest, LoggedInLinksSwitchToPassengerAndPushTheirScreen)
{
    storeSession(1, UserType::captain);
    delegate->ensureWindow();
    // The home root must stand before the link opens, because the handler pushes onto the selected
    // tab's navigation controller.
    Coordinator::setHomeRoot();
    NavigationController* navigation = selectedNavigation();
    ASSERT_NE(navigation, nullptr);

    EXPECT_FALSE(open(QStringLiteral("details?tripId=31&deepLinkCode=4")));
    EXPECT_EQ(storedUserType(), 2);
    auto* details = qobject_cast<TripDetailsVC*>(navigation->topViewController());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->tripId(), 31);
    EXPECT_TRUE(details->hidesBottomBarWhenPushed());
    // The tab bar is not rebuilt, and the code is not sent.
    EXPECT_EQ(selectedNavigation(), navigation);
    EXPECT_TRUE(verifications().isEmpty());

    // Opened with the first link's screen still showing: the new screen goes on top of it in the
    // same stack.
    open(route + QStringLiteral("&ConsumerId=12"));
    auto* request = qobject_cast<RequestUberTripVC*>(navigation->topViewController());
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->prefilledTrip());
    EXPECT_DOUBLE_EQ(request->prefilledTrip()->destinationLang, 39.1925);
    EXPECT_EQ(request->prefilledTrip()->consumerId, 12);

    // A bad link, or one on another host, does nothing.
    const int depth = static_cast<int>(navigation->viewControllers().size());
    // "inf" is no integer, so the link is refused before any screen is made.
    open(QStringLiteral("details?tripId=inf&deepLinkCode=4"));
    delegate->openUrl(
        QUrl(QStringLiteral("tavrocar://elsewhere.example/details?tripId=1&deepLinkCode=2")));
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(DeepLinkTest, LoggedOutDetailsLinkSignsInWithItsCode)
{
    delegate->ensureWindow();
    Coordinator::setLoginRoot();
    // Scripted before the link opens, since opening it sends the request that takes this reply.
    server.scriptNext(QStringLiteral("VerifyDeeplinkCode"),
        DevReply { 200,
            R"({"model":{"Id":44,"Name":"Noura","Enabled":true,"Token":[{"access_token":"tok-link"}]},)"
            R"("metas":{"result":"1","message":"ok"}})" });

    open(QStringLiteral("details?tripId=5&deepLinkCode=9876"));
    EXPECT_EQ(storedUserType(), 2);
    // The link is kept while the sign-in runs; the request itself goes out asynchronously, hence
    // the wait that follows.
    ASSERT_TRUE(LaunchState::pendingDeepLink);
    ASSERT_TRUE(waitFor([&] { return verifications().size() == 1; }));
    const DevRequest sent = verifications().first();
    EXPECT_EQ(sent.method, "GET");
    // The link's deepLinkCode travels as DeeplinkCode and its tripId as RequestId.
    EXPECT_EQ(sent.query, "DeeplinkCode=9876&RequestId=5");

    ASSERT_TRUE(waitFor([&] { return AppUser::shared().isLogin(); }));
    EXPECT_EQ(KeychainService::load(KeychainService::userTokenKey), "tok-link");
    // Login state and root controller are waited for separately, as the user can be stored before
    // the home screen is installed.
    ASSERT_TRUE(waitFor([&] { return selectedNavigation() != nullptr; }));
    EXPECT_EQ(AppUser::shared().userType(), UserType::passenger);
    EXPECT_NE(
        qobject_cast<PassengerHomeVC*>(selectedNavigation()->viewControllers().value(0)), nullptr);
}

// A 200 reply is not enough to sign in: the first case carries a token but has Enabled false, the
// second has no model, and both end like the 400.
TEST_F(DeepLinkTest, LoggedOutDetailsLinkThatIsNotEnabledOrFailsEndsOnLogin)
{
    const DevReply replies[] = {
        DevReply { 200, R"({"model":{"Id":44,"Enabled":false,"Token":[{"access_token":"t"}]}})" },
        DevReply { 200, R"({"model":null})" },
        DevReply { 400, R"({"errors":{"Code":6,"message":"Invalid verfication code."}})" },
    };
    for (const DevReply& reply : replies) {
        SCOPED_TRACE(reply.body.toStdString());
        delegate->ensureWindow();
        // Gives each round a root that is not login, so reaching login proves this reply led there
        // and not the round before.
        delegate->window->setRootViewController(new ViewController);
        server.scriptNext(QStringLiteral("VerifyDeeplinkCode"), reply);
        const int before = static_cast<int>(verifications().size());
        open(QStringLiteral("details?tripId=5&deepLinkCode=1"));
        ASSERT_TRUE(waitFor([&] { return verifications().size() == before + 1; }));
        EXPECT_TRUE(waitFor([&] { return onLoginRoot(); }));
        EXPECT_FALSE(AppUser::shared().isLogin());
        EXPECT_TRUE(LaunchState::pendingDeepLink);
    }
}

// A createTrip link has no code to verify, so login shows at once and is checked without waiting,
// while the trip stays pending.
TEST_F(DeepLinkTest, LoggedOutCreateTripLinkOpensLoginWithoutARequest)
{
    delegate->ensureWindow();
    delegate->window->setRootViewController(new ViewController);
    open(route);
    EXPECT_TRUE(onLoginRoot());
    ASSERT_TRUE(LaunchState::pendingDeepLink);
    EXPECT_TRUE(std::holds_alternative<CreateTripLink>(*LaunchState::pendingDeepLink));
    // Lets outstanding traffic finish first; an empty list read too early would prove nothing.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(verifications().isEmpty());
}
