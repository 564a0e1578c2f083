/*
 * Runs requests through requestModel against the local server and checks both ends: what reaches
 * the callbacks and what the server received. A test scripts the reply first, then calls the
 * request helper, which waits for a callback and returns an Outcome. The fixture's log shows
 * whether a reply also ended the session or asked for a new request key. The last tests call
 * requestModel directly, because they need a context that dies early or a start on another thread.
 */
#include "net/ReplyHandling.h"
#include "net/AuthenticationRoutes.h"
#include "net/ChatRoutes.h"
#include "net/TripRoutes.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "platform/HttpSession.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>
#include <QThreadPool>

namespace {
// What the callbacks left behind. calls counts both kinds, so a request that answers twice, or
// with a success and a failure, shows up as 2.
struct Outcome {
    int calls = 0;
    std::optional<AnyModel> success;
    std::optional<CustomAPIError> failure;
    // Set inside the callback, since only there can the thread it runs on be asked.
    bool onMainThread = true;
};

// A route whose request gives up after a short time, for the time-out path.
class ImpatientRoute : public URLRequestBuilder {
public:
    QString path() const override { return QStringLiteral("Slow"); }
    HTTPMethod method() const override { return HTTPMethod::GET; }
    std::optional<Parameters> parameters() const override { return std::nullopt; }
    HeaderList headers() const override { return {}; }
    std::optional<URLRequest> makeRequest() const override
    {
        // Builds the usual request and changes nothing but its limit, so the time-out path is
        // reached after 1 second instead of the usual wait.
        std::optional<URLRequest> request = URLRequestBuilder::makeRequest();
        request->timeoutSeconds = 1;
        return request;
    }
};
} // namespace

class ReplyHandlingTest : public NetTest {
protected:
    // Runs one request to its end. The outcome is shared with the callbacks, so one that arrives
    // after the wait has given up still writes to live memory.
    template <Codable T> Outcome request(const URLRequestBuilder& route)
    {
        auto outcome = std::make_shared<Outcome>();
        requestModel<T>(
            route, &context,
            [outcome](const AnyModel& model) {
                ++outcome->calls;
                outcome->success = model;
                outcome->onMainThread = Dispatch::isMainThread();
            },
            [outcome](const CustomAPIError& error) {
                ++outcome->calls;
                outcome->failure = error;
                outcome->onMainThread = Dispatch::isMainThread();
            });
        EXPECT_TRUE(waitFor([&] { return outcome->calls > 0; }, 10000));
        // The wait ends at the first callback. Handling the events still queued gives a repeated
        // callback the chance to arrive before the count is checked.
        drainEvents();
        EXPECT_EQ(outcome->calls, 1);
        return *outcome;
    }
    QObject context;
};

TEST_F(ReplyHandlingTest, FailureTable)
{
    const QString route = QStringLiteral("Users/GetUserProfile");
    using E = CustomAPIError;
    const struct {
        // Only 200 leads to a success in these rows. 201 with {} and 204 with no body fail just as
        // an error status with the same body would. 0 goes with the dropped connection, where no
        // status arrives.
        int status;
        const char* body;
        bool drop;
        // For an error reply, Code picks the case, and result does so where Code is absent or
        // null: {"Code":null,"result":21} gives you_already_expert. A readable body that names no
        // code gives NetworkError. A body that does not decode, or a number without a case such as
        // 999, gives internalServerError.
        std::optional<E::Case> failure; // none: success
        // Compared for successes only. A 200 may succeed without a model, for instance when model
        // is null or is a text where a record was asked for.
        bool hasModel;
        // Only the reply with status 401 expects one. The number 401 as a Code inside a 403 gives
        // the same unauthorized error but leaves the session alone.
        int sessionTimeouts;
    } rows[] = {
        { 0, "", true, E::NetworkError, false, 0 },
        { 200, R"({"model":{"Id":4,"Name":"n"}})", false, std::nullopt, true, 0 },
        { 200, R"({"model":null,"errors":{"Code":6}})", false, std::nullopt, false, 0 },
        { 200, R"({"model":{"Id":4},"metas":{"result":"false"},"errors":{"Code":3}})", false,
            std::nullopt, true, 0 },
        { 200, R"({"metas":{"result":"ok"}})", false, std::nullopt, false, 0 },
        // A 200 whose body does not decode fails as an error body that does not.
        { 200, "", false, E::internalServerError, false, 0 },
        { 200, "<html/>", false, E::internalServerError, false, 0 },
        { 200, R"({"model":{"Id":4)", false, E::internalServerError, false, 0 },
        { 200, R"({"model":{"Id":"4"}})", false, E::internalServerError, false, 0 },
        { 200, R"({"metas":{"result":1}})", false, E::internalServerError, false, 0 },
        // A model of another kind is the route's other answer: no model.
        { 200, R"({"model":"text"})", false, std::nullopt, false, 0 },
        { 401, R"({"errors":{"Code":6}})", false, E::unauthorized, false, 1 },
        { 201, "{}", false, E::NetworkError, false, 0 },
        { 204, "", false, E::internalServerError, false, 0 },
        { 400, "", false, E::internalServerError, false, 0 },
        { 400, R"({"errors":{"Code":6}})", false, E::invalidVerificationCode, false, 0 },
        { 400, R"({"errors":{"result":21}})", false, E::you_already_expert, false, 0 },
        { 400, R"({"errors":{"Code":null,"result":21}})", false, E::you_already_expert, false, 0 },
        { 400, R"({"errors":{"Code":999}})", false, E::internalServerError, false, 0 },
        { 400, R"({"errors":{}})", false, E::NetworkError, false, 0 },
        { 400, R"({"model":[],"metas":{"result":"0"}})", false, E::NetworkError, false, 0 },
        { 400, R"({"model":{"Id":1},"errors":{"Code":6}})", false, E::internalServerError, false,
            0 },
        { 400, R"({"errors":{"Code":"6"}})", false, E::internalServerError, false, 0 },
        { 403, R"({"errors":{"Code":401}})", false, E::unauthorized, false, 0 },
        { 404, R"({"errors":{"Code":1000}})", false, E::decodingError, false, 0 },
        { 500, "<html><body>error</body></html>", false, E::internalServerError, false, 0 },
        { 503, "<html><body>busy</body></html>", false, E::internalServerError, false, 0 },
        { 503, R"({"errors":{"Code":6}})", false, E::invalidVerificationCode, false, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.status) + " " + row.body);
        // The log lives as long as the test, so without this the count from the 401 row would
        // carry over into the rows after it.
        log->sessionTimeouts = 0;
        DevReply reply;
        reply.status = row.status;
        reply.body = row.body;
        reply.drop = row.drop;
        // Qt sends a request again once when its connection drops, so every attempt drops.
        if (row.drop)
            server().scriptAlways(route, reply);
        else
            server().scriptNext(route, reply);
        const Outcome outcome = request<TestRecord>(UserRoutes::GetUserProfile());
        // The reply scripted for the dropped connection answers every attempt, so the server is
        // cleared before the next row scripts its own.
        server().reset();
        EXPECT_TRUE(outcome.onMainThread);
        if (row.failure) {
            // Stops the test at the first row that took the wrong path, since the line below reads
            // the error; the trace names the row's status and body.
            ASSERT_TRUE(outcome.failure);
            // The row names only the case, so an error is built from it to have a raw value to
            // compare with.
            EXPECT_EQ(outcome.failure->rawValue(), E(*row.failure).rawValue());
        } else {
            ASSERT_TRUE(outcome.success);
            EXPECT_EQ(outcome.success->hasModel(), row.hasModel);
        }
        EXPECT_EQ(log->sessionTimeouts, row.sessionTimeouts);
    }
}

TEST_F(ReplyHandlingTest, RequestsArriveAsBuilt)
{
    server();
    log->requestKey.clear();
    // A token is stored before Login is sent, so the missing Authorization header below is the
    // route's doing and not for want of a token.
    setToken(QStringLiteral("tok-1"));
    DevReply ok { 200, R"({"model":true})", {}, 0, false };
    server().scriptAlways(QStringLiteral("Users/Login"), ok);
    server().scriptAlways(QStringLiteral("ContactUs"), ok);
    server().scriptAlways(QStringLiteral("uploadIdentityImage"), ok);
    server().scriptAlways(QStringLiteral("AddChat"), ok);

    EXPECT_EQ(request<bool>(
                  AuthenticationRoutes::Login(QStringLiteral("0501 234"), QStringLiteral("p&w=")))
                  .success->as<bool>(),
        true);
    const DevRequest login = server().requestsTo(QStringLiteral("/api/Users/Login")).value(0);
    EXPECT_EQ(login.method, QByteArray("GET"));
    // The pairs are sorted by name. The & and = inside the password are escaped, so they cannot
    // split the query into further pairs.
    EXPECT_EQ(login.query, QByteArray("Password=p%26w%3D&PhoneNumber=0501%20234"));
    // Picks out the headers under test, as the HTTP stack adds others of its own. Authorization is
    // in the filter so that its absence gets checked.
    QList<QByteArray> ours;
    for (const auto& [name, value] : login.headers) {
        if (name == "Content-Type" || name == "tavro-key" || name == "Authorization")
            ours << name;
    }
    EXPECT_EQ(ours, (QList<QByteArray> { "Content-Type", "tavro-key" }));
    // An empty key does not drop the header: it is in the list above, but without a value.
    EXPECT_TRUE(login.header("tavro-key").isEmpty());
    EXPECT_TRUE(login.body.isEmpty());

    // The hook reads this value from the log whenever it is called, so the new key applies to the
    // requests that follow.
    log->requestKey = QStringLiteral("0123456789abcdef0123456789abcdef");
    request<bool>(UserRoutes::contactUs({}));
    const DevRequest contact = server().requestsTo(QStringLiteral("/api/ContactUs")).value(0);
    EXPECT_EQ(contact.method, QByteArray("POST"));
    // An empty parameter map still makes a body, {}, whereas the image route below has none and
    // sends no bytes.
    EXPECT_EQ(contact.body, QByteArray("{}"));
    EXPECT_EQ(contact.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(contact.header("tavro-key"), QByteArray("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(contact.header("Authorization"), QByteArray("Bearer tok-1"));

    // The query reaches the server byte for byte as built: nothing re-normalises it.
    server().scriptAlways(QStringLiteral("CheckTavroCoupon"), ok);
    request<bool>(TripRoutes::CheckTavroCoupon(QStringLiteral("ك-._~!$'()*,;:@/ +%")));
    EXPECT_EQ(server().requestsTo(QStringLiteral("/api/CheckTavroCoupon")).value(0).query,
        QByteArray("Coupon=%D9%83-._~!$'()*,;:@/%20%2B%25"));

    // Without a stored token the route still sends its Authorization header, with nothing after
    // Bearer.
    setToken(std::nullopt);
    request<bool>(UserRoutes::uploadIdentityImage());
    const DevRequest bare
        = server().requestsTo(QStringLiteral("/api/uploadIdentityImage")).value(0);
    EXPECT_TRUE(bare.body.isEmpty());
    // "Bearer " travels with its blank; the server reads the header value without it.
    EXPECT_EQ(bare.header("Authorization").trimmed(), QByteArray("Bearer"));

    request<bool>(ChatRoutes::sendMessage({ { QStringLiteral("Message"), QStringLiteral("hi") } }));
    const DevRequest chat = server().requestsTo(QStringLiteral("/api/AddChat")).value(0);
    EXPECT_EQ(chat.body, QByteArray(R"({"Message":"hi"})"));
    // Compared in lower case, because header names mean the same in any spelling. This route must
    // leave the key header out although a key is set.
    for (const auto& [name, value] : chat.headers)
        EXPECT_NE(name.toLower(), QByteArray("tavro-key"));
}

TEST_F(ReplyHandlingTest, RejectedKeyRefreshesOnceAndASecondInARowEndsTheSession)
{
    const QString route = QStringLiteral("Users/GetUserProfile");
    // The log is not cleared between the steps of this test, so the counts expected below are
    // running totals.
    const DevReply rejected { 400, R"({"errors":{"Code":97}})", {}, 0, false };
    const DevReply fine { 200, R"({"model":{"Id":1}})", {}, 0, false };

    server().scriptNext(route, rejected);
    const Outcome first = request<TestRecord>(UserRoutes::GetUserProfile());
    EXPECT_EQ(*first.failure, CustomAPIError::invalid_tavro_ApiKey);
    // Showing the message does not count again.
    first.failure->message();
    first.failure->message();
    // The first refusal asks for a new key once and leaves the session alone.
    EXPECT_EQ(log->keyRefreshes, 1);
    EXPECT_EQ(log->sessionTimeouts, 0);

    // The key rolled over and the fresh one works: the count starts again.
    server().scriptNext(route, fine);
    request<TestRecord>(UserRoutes::GetUserProfile());
    // This refusal follows a success, so it is treated as a first one again: the refreshes go from
    // 1 to 2 and the session goes on.
    server().scriptNext(route, rejected);
    request<TestRecord>(UserRoutes::GetUserProfile());
    EXPECT_EQ(log->keyRefreshes, 2);
    EXPECT_EQ(log->sessionTimeouts, 0);

    // Rejected again right after the fresh key: the session ends.
    server().scriptNext(route, rejected);
    request<TestRecord>(UserRoutes::GetUserProfile());
    // A second refusal in a row asks for no further key, so the refreshes stay at 2 and the
    // session ends instead.
    EXPECT_EQ(log->keyRefreshes, 2);
    EXPECT_EQ(log->sessionTimeouts, 1);
}

TEST_F(ReplyHandlingTest, TimeOutAndUnreachableServerAreNetworkErrors)
{
    // The reply is scripted to come later than the 1 second that ImpatientRoute allows, so the
    // request gives up although the server is there.
    server().scriptNext(QStringLiteral("Slow"), DevReply { 200, "{}", {}, 3000, false });
    EXPECT_EQ(*request<TestRecord>(ImpatientRoute()).failure, CustomAPIError::NetworkError);

    // Set only after server() has run, because its first call would overwrite this origin. The
    // port is one where nothing is expected to listen.
    setOrigin(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(*request<TestRecord>(UserRoutes::Logout()).failure, CustomAPIError::NetworkError);
}

// A reply refused for its size came from a server that answered: a server error, not
// the connection's.
TEST_F(ReplyHandlingTest, ReplyOverTheSizeLimitIsAServerError)
{
    // One byte more than the session accepts. The limit is taken from HttpSession, so the test
    // follows when it changes.
    const QByteArray body = QByteArray(HttpSession::maximumReplyBytes + 1, ' ');
    server().scriptNext(QStringLiteral("Logout"), DevReply { 200, body, {}, 0, false });
    EXPECT_EQ(
        *request<TestRecord>(UserRoutes::Logout()).failure, CustomAPIError::internalServerError);
}

TEST_F(ReplyHandlingTest, NoCallbackOnceTheContextIsGone)
{
    // The delay keeps the reply back until the context has been destroyed below.
    server().scriptNext(QStringLiteral("Logout"), DevReply { 200, "{}", {}, 100, false });
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    requestModel<TestRecord>(
        UserRoutes::Logout(), owner.get(), [&](const AnyModel&) { ++calls; },
        [&](const CustomAPIError&) { ++calls; });
    // The context goes while the request is still running. From here on neither callback may run,
    // whatever the server answers.
    owner.reset();
    // Waits for the server to finish, as a count of 0 taken before the reply went out would prove
    // nothing.
    ASSERT_TRUE(server().waitIdle());
    EXPECT_EQ(calls, 0);
}

TEST_F(ReplyHandlingTest, StartedOffTheMainThreadAnswersOnIt)
{
    server().scriptNext(QStringLiteral("Logout"), DevReply { 200, R"({"model":7})", {}, 0, false });
    auto outcome = std::make_shared<Outcome>();
    // The pool thread gets a plain pointer. The context belongs to the fixture, which stays alive
    // while the test waits below.
    QObject* ctx = &context;
    QThreadPool::globalInstance()->start([outcome, ctx] {
        requestModel<qint64>(
            UserRoutes::Logout(), ctx,
            [outcome](const AnyModel& m) {
                outcome->success = m;
                outcome->onMainThread = Dispatch::isMainThread();
                // Raised last, because the test waits for this count and reads the other members
                // as soon as it changes.
                ++outcome->calls;
            },
            [outcome](const CustomAPIError& e) {
                outcome->failure = e;
                ++outcome->calls;
            });
    });
    ASSERT_TRUE(waitFor([&] { return outcome->calls > 0; }));
    // Being on the main thread is also what lets the wait above read the outcome without a lock,
    // since the request was started on a pool thread.
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_EQ(outcome->success->as<qint64>(), 7);
}
