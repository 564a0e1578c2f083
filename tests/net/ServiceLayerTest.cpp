/*
 * Runs JSON requests through the shared ServiceLayer against a DevServer in the same process, and
 * checks both what reaches the callback and what lands in the defaults store. The CacheHelper
 * tests need no server; the others use a fixture that points the API origin at it through
 * NetHooks. Several tests script a reply, make the call, shut the server down and repeat the call
 * to see whether a stored copy answers. Replies have to be scripted before the request that should
 * receive them. Saved replies sit in the store under their path and query, and apisKey lists those
 * keys.
 */
#include "net/ServiceLayer.h"
#include "net/APIConstants.h"
#include "net/CacheHelper.h"
#include "net/NetHooks.h"

#include "devserver/DevServer.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
// What the callback delivered. An empty json optional means that no value was handed over, which
// differs from a QJsonValue of type Null, the result for a body that does not parse. Until the
// callback runs, calls is 0 and status is -1.
struct Outcome {
    int calls = 0;
    std::optional<QJsonValue> json;
    std::optional<QString> message;
    int status = -1;
};

// Raw JSON calls against the in-process server; the server can be shut down to
// make it unreachable.
class ServiceLayerTest : public ::testing::Test {
protected:
    // A failed start leaves through ASSERT_TRUE before the hooks are installed, and gtest then
    // skips the test body.
    void SetUp() override
    {
        server = std::make_unique<DevServer>();
        ASSERT_TRUE(server->start(0));
        origin = server->origin();
        NetHooks hooks;
        hooks.sessionTimeout = [this] { ++sessionTimeouts; };
        // The prefix marks text that went through this hook, so a message expected without "tr:"
        // is one that was passed on untranslated.
        hooks.translate = [](const QString& key) -> QString { return QStringLiteral("tr:") + key; };
        // Reads the member at the time of the call, so a test that assigns origin changes the
        // address from then on. ClearAllKeepsOnlyTheMetadataCopy relies on this.
        hooks.apiOrigin = [this] { return origin; };
        NetHooks::install(hooks);
    }
    // The installed hooks capture this fixture, which is destroyed after its test, so empty hooks
    // take their place first.
    void TearDown() override { NetHooks::install({}); }

    // Turns the asynchronous request into a blocking one by waiting until the callback has run. It
    // suits only requests that get an answer: a 401 produces none, so the wait would fail.
    Outcome call(const QByteArray& method, const QString& pathAndQuery)
    {
        // Shared with the callback, so that an answer arriving after the wait has given up still
        // writes to live memory and not to a dead stack frame.
        auto outcome = std::make_shared<Outcome>();
        QObject context;
        ServiceLayer::shared().requestJSON(method, (origin + pathAndQuery).toUtf8(),
            { { "Content-Type", "application/json" } }, method == "POST" ? "{}" : QByteArray(),
            &context,
            [outcome](const std::optional<QJsonValue>& json, const std::optional<QString>& message,
                int status) {
                ++outcome->calls;
                outcome->json = json;
                outcome->message = message;
                outcome->status = status;
            });
        EXPECT_TRUE(waitFor([&] { return outcome->calls > 0; }));
        return *outcome;
    }

    // Leaves server null, so checks on the requests it received must come before this call.
    void shutDownServer() { server.reset(); }

    // Counts how often the key stands in apisKey: 0 when it was not stored, 1 when it was, and 2
    // or more would reveal a duplicate entry.
    static int listed(const QString& key)
    {
        return static_cast<int>(
            UserDefaults::standard().stringList(QStringLiteral("apisKey")).count(key));
    }

    // Declared before server, so it is constructed first and destroyed last, and the store
    // outlasts the server.
    TestDefaults defaults;
    std::unique_ptr<DevServer> server;
    QString origin;
    int sessionTimeouts = 0;
};

// Works for object literals only: an array or a malformed text gives an empty object without any
// error, which would make an expectation wrong instead of failing here.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

// Scheme, host and port are no part of the key, so a copy saved from one origin is found again
// under another. The query keeps its order and its percent-encoding: "b=2&a=%20x" is neither
// sorted nor decoded.
TEST(CacheHelper, OnlyAGetHasAKeyMadeOfPathAndQuery)
{
    const struct {
        const char* method;
        const char* url;
        std::optional<QString> key;
    } cases[] = {
        { "GET", "http://h:1/api/Trips/GetAll?page=1", QStringLiteral("/api/Trips/GetAll?page=1") },
        { "GET", "http://h:1/api/Trips/GetAll", QStringLiteral("/api/Trips/GetAll") },
        { "GET", "https://other/api/Trips/GetAll?b=2&a=%20x",
            QStringLiteral("/api/Trips/GetAll?b=2&a=%20x") },
        { "POST", "http://h:1/api/Trips/GetAll?page=1", std::nullopt },
        { "", "http://h:1/api/Trips/GetAll", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CacheHelper::cacheKey(c.method, QUrl::fromEncoded(c.url)), c.key);
    }
}

TEST(CacheHelper, StoresJsonTextAndListsEachKeyOnce)
{
    TestDefaults defaults;
    CacheHelper cache;
    const QUrl url(QStringLiteral("http://h/api/X/GetAll?page=1"));
    const QString key = QStringLiteral("/api/X/GetAll?page=1");
    cache.save("GET", url, json(R"({"model":[1]})"));
    // The second save to the same key replaces the text and must not add a second entry to
    // apisKey.
    cache.save("GET", url, json(R"({"model":[2]})"));
    EXPECT_EQ(defaults->object(key).toString(), QStringLiteral(R"({"model":[2]})"));
    EXPECT_EQ(defaults->stringList(QStringLiteral("apisKey")), QStringList { key });
    EXPECT_EQ(cache.load("GET", url), json(R"({"model":[2]})"));
    EXPECT_EQ(cache.load("POST", url), std::nullopt);

    // Plain values survive the trip, a null included.
    const QJsonValue values[] = { QJsonValue(QJsonValue::Null), QJsonValue(true), QJsonValue(12.5),
        QJsonValue(QStringLiteral("t")), QJsonArray { 1, 2 } };
    for (const QJsonValue& value : values) {
        cache.save("GET", url, value);
        // Comparing the optional with a plain value also requires it to hold one, so a stored null
        // has to come back as a Null value and not as nullopt.
        EXPECT_EQ(cache.load("GET", url), value);
    }
    // Anything but JSON text under the key loads as nothing.
    defaults->set(key, QJsonArray { 1 });
    EXPECT_EQ(cache.load("GET", url), std::nullopt);
    defaults->set(key, QStringLiteral("{broken"));
    EXPECT_EQ(cache.load("GET", url), std::nullopt);
}

TEST_F(ServiceLayerTest, GetAllReplyIsStoredAndServedWhenTheServerIsUnreachable)
{
    // The server is scripted by route, without the leading "/api/", while the request and the
    // cache key carry the full path.
    server->scriptNext(QStringLiteral("Trips/GetAll"), DevReply { 200, R"({"model":[{"Id":1}]})" });
    const Outcome online = call("GET", QStringLiteral("/api/Trips/GetAll?page=1"));
    EXPECT_EQ(online.calls, 1);
    EXPECT_EQ(online.status, 200);
    EXPECT_EQ(online.message, std::nullopt);
    EXPECT_EQ(online.json, json(R"({"model":[{"Id":1}]})"));
    const QString key = QStringLiteral("/api/Trips/GetAll?page=1");
    EXPECT_EQ(defaults->object(key).toString(), QStringLiteral(R"({"model":[{"Id":1}]})"));
    EXPECT_EQ(listed(key), 1);

    shutDownServer();
    // The stored copy arrives with status 200 and no message, exactly like a live reply, so a
    // caller cannot tell the two apart.
    const Outcome offline = call("GET", QStringLiteral("/api/Trips/GetAll?page=1"));
    EXPECT_EQ(offline.calls, 1);
    EXPECT_EQ(offline.status, 200);
    EXPECT_EQ(offline.message, std::nullopt);
    EXPECT_EQ(offline.json, json(R"({"model":[{"Id":1}]})"));

    // Another query is another entry, and there is none.
    const Outcome otherPage = call("GET", QStringLiteral("/api/Trips/GetAll?page=2"));
    EXPECT_EQ(otherPage.status, 500);
    EXPECT_EQ(otherPage.json, std::nullopt);
    EXPECT_EQ(otherPage.message,
        QStringLiteral("tr:Check your internet connection, please try again later."));
}

// The path alone would qualify for storing, so this shows that the method decides too, both when
// saving and when falling back.
TEST_F(ServiceLayerTest, PostToAGetAllPathIsNeverStored)
{
    server->scriptNext(QStringLiteral("Trips/GetAll"), DevReply { 200, R"({"model":[5]})" });
    const Outcome online = call("POST", QStringLiteral("/api/Trips/GetAll"));
    EXPECT_EQ(online.status, 200);
    EXPECT_EQ(online.json, json(R"({"model":[5]})"));
    // An assertion that stops the test, because first() on an empty list is not allowed.
    ASSERT_EQ(server->requestsTo(QStringLiteral("/api/Trips/GetAll")).size(), 1);
    EXPECT_EQ(server->requestsTo(QStringLiteral("/api/Trips/GetAll")).first().method, "POST");
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Trips/GetAll")));
    EXPECT_EQ(listed(QStringLiteral("/api/Trips/GetAll")), 0);

    shutDownServer();
    const Outcome offline = call("POST", QStringLiteral("/api/Trips/GetAll"));
    EXPECT_EQ(offline.status, 500);
    EXPECT_EQ(offline.json, std::nullopt);
}

// The last path component must equal GetAll in case and in full: the three paths differ in case,
// in position and by one extra letter.
TEST_F(ServiceLayerTest, OnlyAnExactGetAllLastComponentIsStored)
{
    const char* paths[] = { "/api/Trips/getall", "/api/GetAll/Trips", "/api/Trips/GetAllX" };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Drops the five characters of "/api/", so "/api/Trips/getall" becomes the route
        // "Trips/getall".
        const QString route = QString::fromLatin1(path).mid(5);
        server->scriptNext(route, DevReply { 200, R"({"model":1})" });
        EXPECT_EQ(call("GET", QString::fromLatin1(path)).status, 200);
        EXPECT_FALSE(defaults->contains(QString::fromLatin1(path)));
    }
}

TEST_F(ServiceLayerTest, StatusesOtherThan200)
{
    server->scriptNext(
        QStringLiteral("Trips/GetAll"), DevReply { 404, R"({"errors":{"Code":2}})" });
    const Outcome notFound = call("GET", QStringLiteral("/api/Trips/GetAll"));
    EXPECT_EQ(notFound.status, 404);
    EXPECT_EQ(notFound.message, QStringLiteral("Internal server error, please try again later"));
    // The parsed error body is handed over together with the message, so callers can still read
    // its details, yet it is not stored.
    EXPECT_EQ(notFound.json, json(R"({"errors":{"Code":2}})"));
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Trips/GetAll")));

    // An error page that is no JSON comes back as the null value.
    server->scriptNext(QStringLiteral("Trips/GetAll"),
        DevReply { 502, "<html>bad gateway</html>", { { "Content-Type", "text/html" } } });
    const Outcome badGateway = call("GET", QStringLiteral("/api/Trips/GetAll"));
    EXPECT_EQ(badGateway.status, 502);
    EXPECT_EQ(badGateway.json, QJsonValue(QJsonValue::Null));

    // 401 ends the session and leaves the caller without an answer (the handler
    // would have answered in the same step).
    server->scriptNext(QStringLiteral("Trips/GetAll"), DevReply { 401, "{}" });
    int calls = 0;
    QObject context;
    // Sent directly because call() waits for an answer. Waiting for the timeout count and then for
    // an idle server gives a wrong callback its chance to run before calls is checked.
    ServiceLayer::shared().requestJSON("GET", (origin + "/api/Trips/GetAll").toUtf8(), {}, {},
        &context,
        [&](const std::optional<QJsonValue>&, const std::optional<QString>&, int) { ++calls; });
    ASSERT_TRUE(waitFor([&] { return sessionTimeouts == 1; }));
    ASSERT_TRUE(server->waitIdle());
    EXPECT_EQ(calls, 0);
}

TEST_F(ServiceLayerTest, UnparseableGetAllBodyIsStoredAsNull)
{
    server->scriptNext(QStringLiteral("Cities/GetAll"), DevReply { 200, "not json" });
    const Outcome online = call("GET", QStringLiteral("/api/Cities/GetAll"));
    EXPECT_EQ(online.status, 200);
    EXPECT_EQ(online.json, QJsonValue(QJsonValue::Null));
    shutDownServer();
    const Outcome offline = call("GET", QStringLiteral("/api/Cities/GetAll"));
    // Status 200 proves that a null entry was stored; with no entry the unreachable server would
    // give 500, as for page=2 above.
    EXPECT_EQ(offline.status, 200);
    EXPECT_EQ(offline.json, QJsonValue(QJsonValue::Null));
}

TEST_F(ServiceLayerTest, ClearAllKeepsOnlyTheMetadataCopy)
{
    CacheHelper& cache = CacheHelper::shared();
    const QUrl metaData(APIConstants::metaDataURL());
    ASSERT_EQ(metaData.path(), QStringLiteral("/api/MetaData/GetAll"));
    const QUrl trips(origin + QStringLiteral("/api/Trips/GetAll?page=1"));
    const QUrl cars(origin + QStringLiteral("/api/Cars/GetAll"));
    cache.save("GET", metaData, json(R"({"model":{"MinCount":3}})"));
    cache.save("GET", trips, json(R"({"model":[1]})"));
    cache.save("GET", cars, json(R"({"model":[2]})"));
    // A setting written straight to the store and not through the cache, to show that clearAll
    // leaves such keys alone.
    defaults->set(QStringLiteral("AppUserIsLogin"), true);

    cache.clearAll();
    EXPECT_EQ(cache.load("GET", metaData), json(R"({"model":{"MinCount":3}})"));
    EXPECT_EQ(cache.load("GET", trips), std::nullopt);
    EXPECT_EQ(cache.load("GET", cars), std::nullopt);
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Trips/GetAll?page=1")));
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Cars/GetAll")));
    EXPECT_TRUE(defaults->contains(QStringLiteral("AppUserIsLogin")));
    EXPECT_EQ(defaults->stringList(QStringLiteral("apisKey")),
        QStringList { QStringLiteral("/api/MetaData/GetAll") });

    // Without a metadata copy nothing is kept.
    defaults->remove(QStringLiteral("/api/MetaData/GetAll"));
    cache.save("GET", trips, json(R"({"model":[1]})"));
    cache.clearAll();
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Trips/GetAll?page=1")));
    EXPECT_EQ(defaults->stringList(QStringLiteral("apisKey")), QStringList());

    // A metadata address that is no URL still clears the stored replies.
    cache.save("GET", trips, json(R"({"model":[1]})"));
    // The unclosed bracket makes the metadata address invalid through the origin hook. The trips
    // URL was built from the working origin earlier and is unaffected.
    origin = QStringLiteral("http://[bad");
    ASSERT_FALSE(QUrl(APIConstants::metaDataURL()).isValid());
    cache.clearAll();
    EXPECT_FALSE(defaults->contains(QStringLiteral("/api/Trips/GetAll?page=1")));
}

// The route does not end in GetAll, so the offline store plays no part. Two different replies and
// a request count of 2 show that the second answer came from the server.
TEST_F(ServiceLayerTest, SessionKeepsOneClientAndNeverAnswersFromItsCache)
{
    HttpClient& session = ServiceLayer::shared().session();
    EXPECT_EQ(&session, &ServiceLayer::shared().session());
    EXPECT_NE(&session, &HttpClient::shared());

    // A reply the server allows to be cached for an hour is still asked for again.
    const QList<QPair<QByteArray, QByteArray>> cacheable { { "Content-Type", "application/json" },
        { "Cache-Control", "public, max-age=3600" } };
    server->scriptNext(QStringLiteral("Places/Nearby"), DevReply { 200, R"({"n":1})", cacheable });
    server->scriptNext(QStringLiteral("Places/Nearby"), DevReply { 200, R"({"n":2})", cacheable });
    EXPECT_EQ(call("GET", QStringLiteral("/api/Places/Nearby")).json, json(R"({"n":1})"));
    EXPECT_EQ(call("GET", QStringLiteral("/api/Places/Nearby")).json, json(R"({"n":2})"));
    EXPECT_EQ(server->requestsTo(QStringLiteral("/api/Places/Nearby")).size(), 2);
}
