/*
 * Checks how GoogleMapsUitils fetches a route, either between two positions or from a ready route
 * address, with a local server in the place of the directions service and the app's API. The
 * callbacks of a call are turned into short strings, which the tests compare before they look at
 * the requests received. The origin decides what is sent and what a 401 means: the app's API gets
 * the request key and can end the session, while an outside service gets no key and ends no
 * session. The minimum distance comes from shared metadata, which is reset after each test.
 */
#include "app/core/AppConstants.h"
#include "maps/core/GoogleMapsUitils.h"
#include "net/ServiceLayer.h"
#include "tests/maps/MapServicesFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString directionsPath = QStringLiteral("/__services/directions/maps/api/directions/json");

// What one call reported: "ok <metres> <path or no-path>", "fail <message or none>",
// or nothing when no callback ran.
struct Outcome {
    QStringList heard;
    // The callback keeps a pointer to this Outcome, so the object has to stay alive until the call
    // has reported or nothing is left in flight.
    GoogleMapsUitils::Success success()
    {
        return [this](const Legs& leg, const std::optional<QString>& path) {
            // A leg without a distance value gives -1, which no real length can be. An empty path
            // and an absent one are also kept apart.
            heard << QStringLiteral("ok %1 %2")
                         .arg(leg.distance && leg.distance->value ? *leg.distance->value : -1)
                         .arg(path ? (path->isEmpty() ? "empty-path" : "path") : "no-path");
        };
    }
    GoogleMapsUitils::Failure failure()
    {
        return [this](const std::optional<QString>& m) {
            // The quotes tell an empty message ('') from an absent one (none).
            heard << QStringLiteral("fail ") + (m ? QStringLiteral("'%1'").arg(*m) : "none");
        };
    }
};

struct DirectionsTest : MapServicesFixture {
    void TearDown() override
    {
        // The metadata is shared by the whole process; without the reset, a minimum set in one
        // test could refuse routes in the next.
        AppConstants::shared().reset();
        MapServicesFixture::TearDown();
    }
    void setMinimumDistance(double metres)
    {
        MetaDataModel meta;
        meta.minDistanceBetweenTwoPoints = metres;
        AppConstants::shared().appMetaData = meta;
    }
    QStringList route(std::optional<Location> from, std::optional<Location> to)
    {
        Outcome outcome;
        GoogleMapsUitils::getRouteIfFarEnough(from, to, outcome.success(), outcome.failure());
        // Copied before the wait, so it holds only what was reported inside the call itself. Such
        // reports come back marked "at once:", so a test that expects a plain "ok" or "fail" also
        // proves that the callback came later.
        const QStringList sync = outcome.heard;
        EXPECT_TRUE(waitFor([&] { return !outcome.heard.isEmpty(); }));
        return sync.isEmpty() ? outcome.heard : QStringList { "at once: " + sync.join(',') };
    }
};

TEST_F(DirectionsTest, TheExactRequestAndTheDevserversRoute)
{
    const QStringList heard = route(Location(24.7, 46.0), Location(21.5, 39.2));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith("ok ")) << heard[0].toStdString();
    EXPECT_TRUE(heard[0].endsWith(" path"));
    const QList<DevRequest> sent = server.requestsTo(directionsPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "GET");
    // Compared as text, so the order of the parameters and the number format count: 46.0 keeps its
    // decimal.
    EXPECT_EQ(sent[0].query, "origin=24.7,46.0&destination=21.5,39.2&key=maps-test-key");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    // The app's own headers must not go to an outside service.
    for (const char* absent : { "tavro-key", "Authorization", "Content-Type" })
        EXPECT_TRUE(sent[0].header(absent).isEmpty()) << absent;
    // Keys and positions never land in the disk cache.
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QLatin1Char('/') + ServiceLayer::configuration().diskPath;
    QDirIterator files(caches, QDir::Files, QDirIterator::Subdirectories);
    // Searches the raw bytes of each file at any depth. A folder with no files passes too, since
    // nothing was written.
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("maps-test-key")) << file.fileName().toStdString();
    }
}

TEST_F(DirectionsTest, MinimumDistance)
{
    const Location a(24.6950, 46.6850);
    const Location b(24.7050, 46.7000);
    // Measured with Location::distance and not written as a number, so the limit below can be set
    // to exactly this value.
    const double d = a.distance(b);

    setMinimumDistance(d);
    EXPECT_EQ(route(a, b).size(), 1) << "exactly the minimum is routed";
    EXPECT_TRUE(route(a, b)[0].startsWith("ok"));

    server.clearRequests();
    // One centimetre more than the distance is enough to refuse. The refusal comes inside the
    // call, as no request is needed to decide it.
    setMinimumDistance(d + 0.01);
    EXPECT_EQ(route(a, b), QStringList { "at once: fail 'min_distance_error'" });
    EXPECT_TRUE(server.requestsTo(directionsPath).isEmpty()) << "nothing sent";

    AppConstants::shared().reset();
    EXPECT_TRUE(route(a, a).value(0).startsWith("ok")) << "no metadata: identical points routed";

    server.clearRequests();
    Outcome outcome;
    // A missing end is neither a success nor a failure: no callback runs, so a caller must not
    // wait for one. The route() helper would time out here.
    GoogleMapsUitils::getRouteIfFarEnough(std::nullopt, b, outcome.success(), outcome.failure());
    GoogleMapsUitils::getRouteIfFarEnough(a, std::nullopt, outcome.success(), outcome.failure());
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(outcome.heard.isEmpty());
    EXPECT_TRUE(server.requestsTo(directionsPath).isEmpty());
}

TEST_F(DirectionsTest, Failures)
{
    struct Case {
        const char* name;
        std::optional<DevReply> reply;
        QString expected;
    };
    // The leg has a length but the route has no overview path, which is still a success, with the
    // path absent.
    const QByteArray noPath
        = R"({"status":"OK","routes":[{"legs":[{"distance":{"value":1200}}]}]})";
    // The routes decide the outcome, not the status text: a 200 reply without a leg gives
    // no_route_found even when it says OK. An error status or a dropped connection gives
    // server_error.
    const QList<Case> cases {
        { "no routes whatever the status", DevReply { 200, R"({"status":"OK","routes":[]})" },
            "fail 'no_route_found'" },
        { "no legs", DevReply { 200, R"({"status":"ZERO_RESULTS","routes":[{"legs":[]}]})" },
            "fail 'no_route_found'" },
        { "no legs key", DevReply { 200, R"({"routes":[{"summary":"x"}]})" },
            "fail 'no_route_found'" },
        { "a body that is no object", DevReply { 200, "[1,2]" }, "fail 'no_route_found'" },
        { "500", DevReply { 500, "{}" }, "fail 'server_error'" },
        { "no network", DevReply { .drop = true }, "fail 'server_error'" },
        { "a refused key (401)", DevReply { 401, R"({"error_message":"bad key"})" },
            "fail 'server_error'" },
        { "no overview path", DevReply { 200, noPath }, "ok 1200 no-path" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's reply, which scriptAlways would otherwise keep in force.
        server.reset();
        server.scriptAlways(directionsPath, *c.reply);
        EXPECT_EQ(route(Location(24.7, 46.6), Location(24.8, 46.7)), QStringList { c.expected });
    }
    EXPECT_EQ(sessionTimeouts, 0) << "an outside service's 401 ends no session";

    // An empty key, and then an empty service address, fail with the general 'error' and send
    // nothing. The report still comes after the call has returned, since route() adds no "at
    // once:".
    server.reset();
    set(AppConfig::mapsKey, QString());
    EXPECT_EQ(route(Location(24.7, 46.6), Location(24.8, 46.7)), QStringList { "fail 'error'" });
    set(AppConfig::mapsKey, QStringLiteral("k"));
    set(AppConfig::directionsUrl, QString());
    EXPECT_EQ(route(Location(24.7, 46.6), Location(24.8, 46.7)), QStringList { "fail 'error'" });
    EXPECT_TRUE(server.requestsTo(directionsPath).isEmpty());
}

TEST_F(DirectionsTest, DistanceTimeFromARouteAddress)
{
    // What is heard once the app has nothing left in flight (nothing, for some).
    auto fetch = [&](const std::optional<QString>& address) {
        Outcome outcome;
        GoogleMapsUitils::getDistanceTime(address, outcome.success(), outcome.failure());
        EXPECT_TRUE(server.waitIdle());
        return outcome.heard;
    };
    const QString apiRoute
        = server.origin() + QStringLiteral("/api/route?from=24.69,46.68&to=24.75,46.66");
    EXPECT_TRUE(fetch(apiRoute).value(0).startsWith("ok")) << "the devserver's route addresses";
    const QList<DevRequest> sent = server.requestsTo(QStringLiteral("/api/route"));
    ASSERT_EQ(sent.size(), 1);
    // Sent because the address lies on the app's own API origin; the bearer token is left out all
    // the same.
    EXPECT_EQ(sent[0].header("tavro-key"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    EXPECT_TRUE(sent[0].header("Authorization").isEmpty());

    // Another origin never sees the request key.
    server.clearRequests();
    EXPECT_TRUE(fetch(services
        + QStringLiteral(
            "/directions/maps/api/directions/json?origin=1,2&destination=1.1,2.1&key=k"))
                    .value(0)
                    .startsWith("ok"));
    ASSERT_EQ(server.requestsTo(directionsPath).size(), 1);
    EXPECT_TRUE(server.requestsTo(directionsPath)[0].header("tavro-key").isEmpty());

    server.clearRequests();
    // An absent address, one that is no URL, another scheme and a URL without a host are all
    // dropped with no request and no callback.
    for (const std::optional<QString>& bad :
        { std::optional<QString>(), std::optional<QString>("not an address"),
            std::optional<QString>("ftp://127.0.0.1/x"), std::optional<QString>("http://") }) {
        SCOPED_TRACE(bad.value_or("absent").toStdString());
        EXPECT_TRUE(fetch(bad).isEmpty());
        EXPECT_TRUE(server.requests().isEmpty());
    }

    // The messages differ from those of the two-position call: an empty list of routes gives an
    // empty message here, not no_route_found, and a body that is not JSON gives none at all.
    server.scriptNext("route", DevReply { 200, R"({"routes":[]})" });
    EXPECT_EQ(fetch(apiRoute), QStringList { "fail ''" }) << "no usable route";
    server.scriptNext("route", DevReply { 200, "not json" });
    EXPECT_EQ(fetch(apiRoute), QStringList { "fail none" }) << "no JSON object";
    server.scriptNext("route", DevReply { 500, "{}" });
    EXPECT_EQ(fetch(apiRoute), QStringList { "fail 'server_error'" });
    server.scriptNext("route", DevReply { 401, "{}" });
    // Neither callback runs for this 401; the only sign of it is the session timeout counted
    // below.
    EXPECT_TRUE(fetch(apiRoute).isEmpty());
    EXPECT_EQ(sessionTimeouts, 1) << "a 401 from the API origin ends the session";
}

} // namespace
