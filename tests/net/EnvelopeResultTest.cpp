/*
 * Checks that a reply ends in one callback: a failure with a kind and perhaps a message, or a
 * success with an AnyModel that may be empty. Most tests hand a made-up HttpResponse to
 * handleEnvelopeResult through the fixture and look at the recorded Result; one sends requests to
 * the scripted server and waits for the answers. The log and the rejected-key count carry over
 * from one reply to the next within a test, so the order of calls matters there. The last test
 * checks the error kinds by themselves and installs and clears its own hooks.
 */
#include "net/EnvelopeResult.h"
#include "net/MetaDataRoutes.h"
#include "platform/HttpSession.h"

#include "tests/net/NetTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// What the callbacks reported. They are counted rather than flagged, so that a second callback, or
// one of each sort, shows up in a test that checks both counts.
struct Result {
    int successes = 0;
    int failures = 0;
    AnyModel value;
    std::optional<ErrorType> kind;
    std::optional<QString> message;
};

// The handler with translated texts marked, so that a message shows which key it
// was looked up from.
class EnvelopeResultTest : public NetTest {
protected:
    // The base set-up goes first. The hooks are then read back, changed in one member and
    // installed again, so the other hooks stay as they were.
    void SetUp() override
    {
        NetTest::SetUp();
        NetHooks hooks = NetHooks::current();
        hooks.translate = [](const QString& key) -> QString { return QStringLiteral("tr:") + key; };
        NetHooks::install(hooks);
    }

    // Relies on the handler calling back before it returns: the callbacks write into the local
    // result, which is returned straight after the call.
    template <Codable T> Result handle(int status, const QByteArray& body)
    {
        HttpResponse reply;
        reply.status = status;
        reply.body = body;
        Result result;
        handleEnvelopeResult<T>(
            reply,
            [&](ErrorType kind, const std::optional<QString>& message) {
                ++result.failures;
                result.kind = kind;
                result.message = message;
            },
            [&](const AnyModel& value) {
                ++result.successes;
                result.value = value;
            });
        return result;
    }

    // Must use the same prefix as the translate hook above: tr("x") gives "tr:x", which is what
    // the hook returns for the key "x".
    static QString tr(const char* key) { return QStringLiteral("tr:") + QString::fromUtf8(key); }
};
} // namespace

TEST_F(EnvelopeResultTest, FailureRepliesGiveTheirKindAndMessage)
{
    const QString defaultText = tr("Internal server error,please try again later");
    // Rows without a message are those with no reply, a 401, or a body that does not decode as an
    // envelope, such as a "Code" given as text or an object where "model" should be a list. The
    // default text means that the envelope was read but held no number with a text of its own, as
    // with {} or 999. The 201 row fails although its model is readable.
    const struct {
        int status;
        const char* body;
        ErrorType kind;
        std::optional<QString> message;
    } cases[] = {
        { 0, "", ErrorType::NoInternetConnection, std::nullopt },
        { 401, R"({"errors":{"Code":21}})", ErrorType::unauthorized, std::nullopt },
        { 500, "<html>oops</html>", ErrorType::internalServerError, std::nullopt },
        { 204, "", ErrorType::internalServerError, std::nullopt },
        { 400, R"({"model":{"Id":1},"errors":{"Code":21}})", ErrorType::internalServerError,
            std::nullopt },
        { 400, R"({"errors":{"Code":"21"}})", ErrorType::internalServerError, std::nullopt },
        { 400, R"({"errors":null})", ErrorType::internalServerError, defaultText },
        { 201, R"({"model":[]})", ErrorType::internalServerError, defaultText },
        { 400, R"({"errors":{}})", ErrorType::internalServerError, defaultText },
        { 400, R"({"errors":{"Code":21}})", ErrorType::you_already_expert,
            tr("Result_error_invalid_action") },
        { 400, R"({"errors":{"Code":25}})", ErrorType::you_can_not_tour_twice,
            tr("You already booked this trip") },
        { 400, R"({"errors":{"Code":66}})", ErrorType::tourism_expert_not_available,
            tr("tourism_expert_not_available") },
        { 409, R"({"errors":{"Code":67}})", ErrorType::user_cant_make_tour_reservation_on_this_tour,
            tr("user_cant_make_tour_reservation_on_this_tour") },
        { 400, R"({"errors":{"Code":73}})", ErrorType::you_before_Accepted_By_Passenger,
            tr("you_before_Accepted_By_Passenger") },
        { 400, R"({"errors":{"Code":74}})",
            ErrorType::invalid_Category_you_should_select_low_Category_Priority,
            tr("invalid_Category_you_should_select_low_Category_Priority") },
        { 502, R"({"errors":{"Code":78}})", ErrorType::Tavro_Service_Not_Working_Now,
            tr("Tavro_Service_Not_Working_Now") },
        // The kind comes from "Code" alone, the message from "Code" else "result".
        { 400, R"({"errors":{"result":66}})", ErrorType::internalServerError,
            tr("tourism_expert_not_available") },
        { 400, R"({"errors":{"Code":6,"result":21}})", ErrorType::internalServerError,
            tr("Invalid verfication code.") },
        { 400, R"({"errors":{"Code":999}})", ErrorType::internalServerError, defaultText },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        const Result r = handle<QList<QString>>(c.status, c.body);
        EXPECT_EQ(r.successes, 0);
        // Stops the test here, because kind and message mean nothing unless the failure callback
        // ran.
        ASSERT_EQ(r.failures, 1);
        EXPECT_EQ(r.kind, c.kind);
        // Compares optionals, so a missing message and an empty one are different results.
        EXPECT_EQ(r.message, c.message);
    }
    // Only the 401 reply ended the session.
    EXPECT_EQ(log->sessionTimeouts, 1);
    // No row carries the number 97, so the key step must not have run.
    EXPECT_EQ(log->keyRefreshes, 0);
}

TEST_F(EnvelopeResultTest, Status200IsASuccessWhenItsBodyDecodes)
{
    // A row can decode and still have no value: that is a success with an absent model. In the
    // third row the model is delivered although "errors" holds a code, so at status 200 the code
    // does not turn the reply into a failure.
    const struct {
        const char* body;
        bool decodes;
        std::optional<QList<QString>> value;
    } cases[] = {
        { R"({"model":null})", true, std::nullopt },
        { R"({"Name":"no model here"})", true, std::nullopt },
        { R"({"model":["a","b"],"errors":{"Code":21}})", true, QList<QString> { "a", "b" } },
        { R"(["x"])", true, QList<QString> { "x" } },
        // A 200 that does not decode is a failure, never an empty list.
        { "", false, std::nullopt },
        { "not json", false, std::nullopt },
        { R"({"model":[1]})", false, std::nullopt },
        { R"({"metas":{"result":1}})", false, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const Result r = handle<QList<QString>>(200, c.body);
        EXPECT_EQ(r.failures, c.decodes ? 0 : 1);
        EXPECT_EQ(r.successes, c.decodes ? 1 : 0);
        if (!c.decodes) {
            EXPECT_EQ(r.kind, ErrorType::internalServerError);
            continue;
        }
        // as() gives nullopt for an absent model and also for a model of another type, so
        // hasModel() is checked as well.
        EXPECT_EQ(r.value.hasModel(), c.value.has_value());
        EXPECT_EQ(r.value.as<QList<QString>>(), c.value);
    }
    const Result flag = handle<bool>(200, "true");
    EXPECT_EQ(flag.value.as<bool>(), std::optional<bool>(true));
}

// The count of rejections outlives a single reply, so these calls build on each other and cannot
// be reordered. The number 97 marks a rejected key, whether it comes from "Code" or, without a
// "Code", from "result".
TEST_F(EnvelopeResultTest, RejectedKeyRunsTheKeyStepOncePerReply)
{
    // First rejection: the key is computed again, the session goes on.
    const Result first = handle<bool>(400, R"({"errors":{"Code":97}})");
    EXPECT_EQ(first.kind, ErrorType::internalServerError);
    EXPECT_EQ(first.message, tr("invalid_Api_key"));
    EXPECT_EQ(log->keyRefreshes, 1);
    EXPECT_EQ(log->sessionTimeouts, 0);
    EXPECT_EQ(InvalidKeyStep::count(), 1);

    // Rejected again with the fresh key: the session ends and the count starts over.
    const Result second = handle<bool>(400, R"({"errors":{"result":97}})");
    EXPECT_EQ(second.kind, ErrorType::internalServerError);
    EXPECT_EQ(second.message, tr("invalid_Api_key"));
    // Still 1: the second rejection in a row ends the session instead of computing the key once
    // more.
    EXPECT_EQ(log->keyRefreshes, 1);
    EXPECT_EQ(log->sessionTimeouts, 1);
    EXPECT_EQ(InvalidKeyStep::count(), 0);

    // A reply accepted in between clears the count.
    handle<bool>(400, R"({"errors":{"Code":97}})");
    handle<bool>(200, R"({"model":true})");
    handle<bool>(400, R"({"errors":{"Code":97}})");
    // One refresh from the first rejection and one from each of the two around the accepted reply.
    // Had that reply not cleared the count, the last rejection would have ended the session,
    // giving 2 refreshes and 2 timeouts.
    EXPECT_EQ(log->keyRefreshes, 3);
    EXPECT_EQ(log->sessionTimeouts, 1);

    // "Code" wins over "result": no rejected key here.
    handle<bool>(400, R"({"errors":{"Code":5,"result":97}})");
    // The count stands at 1 before this reply, so taking 97 from "result" would show up as a
    // second timeout.
    EXPECT_EQ(log->keyRefreshes, 3);
    EXPECT_EQ(log->sessionTimeouts, 1);
}

TEST_F(EnvelopeResultTest, RepliesFromTheServer)
{
    server().scriptNext(QStringLiteral("getFAQs"), DevReply { 400, R"({"errors":{"Code":21}})" });
    server().scriptNext(QStringLiteral("getFAQs"), DevReply { 200, R"({"model":["q1"]})" });
    // Both elements exist before the first request, because the callbacks keep references to them
    // and a growing vector could move its elements.
    std::vector<Result> results(2);
    QObject context;
    for (Result& result : results) {
        requestResult<QList<QString>>(
            MetaDataRoutes::getFAQs(), &context,
            [&result](const AnyModel& value) {
                ++result.successes;
                result.value = value;
            },
            [&result](ErrorType kind, const std::optional<QString>& message) {
                ++result.failures;
                result.kind = kind;
                result.message = message;
            });
        // Each request finishes before the next is sent, so the scripted replies meet the results
        // in order. Either callback ends the wait, so a wrong outcome fails in the checks below
        // instead of running into the time limit.
        ASSERT_TRUE(waitFor([&] { return result.successes + result.failures > 0; }));
    }
    EXPECT_EQ(results[0].kind, ErrorType::you_already_expert);
    EXPECT_EQ(results[0].message, tr("Result_error_invalid_action"));
    EXPECT_EQ(results[1].value.as<QList<QString>>(), QList<QString> { QStringLiteral("q1") });

    // Nobody listening: no connection.
    setOrigin(QStringLiteral("http://127.0.0.1:1"));
    Result offline;
    // The model type plays no part here, since no body arrives to be decoded.
    requestResult<bool>(
        MetaDataRoutes::getFAQs(), &context, [&](const AnyModel&) { ++offline.successes; },
        [&](ErrorType kind, const std::optional<QString>& message) {
            ++offline.failures;
            offline.kind = kind;
            offline.message = message;
        });
    ASSERT_TRUE(waitFor([&] { return offline.failures + offline.successes > 0; }));
    EXPECT_EQ(offline.kind, ErrorType::NoInternetConnection);
    EXPECT_EQ(offline.message, std::nullopt);

    // Refused for its size: the server answered, wrongly.
    setOrigin(server().origin());
    // One byte over the limit is the smallest reply that has to be refused. The origin is put back
    // first, as the offline request had moved it to a dead port.
    server().scriptNext(QStringLiteral("getFAQs"),
        DevReply { 200, QByteArray(HttpSession::maximumReplyBytes + 1, ' ') });
    Result tooLarge;
    requestResult<QList<QString>>(
        MetaDataRoutes::getFAQs(), &context, [&](const AnyModel&) { ++tooLarge.successes; },
        [&](ErrorType kind, const std::optional<QString>&) {
            ++tooLarge.failures;
            tooLarge.kind = kind;
        });
    ASSERT_TRUE(waitFor([&] { return tooLarge.failures + tooLarge.successes > 0; }));
    EXPECT_EQ(tooLarge.kind, ErrorType::internalServerError);
}

// Raw values are not the server's codes: raw value 21 is unauthorized, while a reply with "Code"
// 21 gives you_already_expert.
TEST(ErrorType, RawValuesTextsAndImages)
{
    EXPECT_EQ(ErrorType::allCases().size(), 33);
    EXPECT_EQ(ErrorType::fromRawValue(1), ErrorType(ErrorType::NoInternetConnection));
    EXPECT_EQ(ErrorType::fromRawValue(21), ErrorType(ErrorType::unauthorized));
    EXPECT_EQ(ErrorType::fromRawValue(22), ErrorType(ErrorType::internalServerError));
    // An unknown raw value gives nothing rather than a default kind.
    EXPECT_EQ(ErrorType::fromRawValue(33), std::nullopt);

    NetHooks hooks;
    hooks.translate = [](const QString& key) -> QString { return QStringLiteral("tr:") + key; };
    NetHooks::install(hooks);
    EXPECT_EQ(ErrorType(ErrorType::unauthorized).message(), QString());
    // This text comes back without the mark, so message() does not translate it, whereas the
    // handler's message for code 74 is the same text translated.
    EXPECT_EQ(
        ErrorType(ErrorType::invalid_Category_you_should_select_low_Category_Priority).message(),
        QStringLiteral("invalid_Category_you_should_select_low_Category_Priority"));
    EXPECT_EQ(ErrorType(ErrorType::NoCars).message(), QStringLiteral("tr:You don't have a car"));
    // The key contains an Arabic comma, U+060C. It is written as a code point because an ordinary
    // comma would make a different key.
    const QString serverKey = ErrorType(ErrorType::internalServerError).messageKey();
    EXPECT_EQ(serverKey,
        QStringLiteral("something went wrong") + QChar(0x060C)
            + QStringLiteral(" please try later."));
    // Installed hooks outlast the test, so the marking translator is taken out again for the tests
    // that follow.
    NetHooks::install({});

    // Two kinds have an image of their own and the rest share "no-data-1". That includes
    // internalServerError, which is a different kind from ServerError.
    for (const ErrorType& kind : ErrorType::allCases()) {
        SCOPED_TRACE(kind.name().toStdString());
        const char* expected = kind == ErrorType::NoInternetConnection ? "no-wifi"
            : kind == ErrorType::ServerError                           ? "server-error"
                                                                       : "no-data-1";
        EXPECT_EQ(kind.imageName(), QString::fromLatin1(expected));
    }
}
