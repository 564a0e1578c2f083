/*
 * Checks the parts of the hub protocol that need no network: cutting bytes into records, decoding
 * and encoding JSON messages, reading handshake and negotiate replies, building URLs, and hiding
 * secrets in log text. They fit together along the life of a connection: a negotiate reply yields
 * a token and transports, these give the transport URL, and received frames then pass through the
 * record buffer to decode. Many tests are tables, so a new case is often just a new row.
 */
#include "platform/HubProtocol.h"
#include "platform/HubLog.h"
#include "platform/HubNegotiation.h"
#include "platform/HubRecordBuffer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// Gives the frames to one buffer in turn. The buffer keeps an unfinished record between calls and
// adds finished ones to the same list, so the result covers all frames. A refused frame marks the
// test as failed, but the rest are still fed.
QList<QByteArray> feed(HubRecordBuffer& buffer, const QList<QByteArray>& frames)
{
    QList<QByteArray> records;
    for (const QByteArray& frame : frames)
        EXPECT_TRUE(buffer.append(frame, records));
    return records;
}
} // namespace

TEST(HubRecordBuffer, CutsFramesIntoRecords)
{
    const struct {
        const char* name;
        QList<QByteArray> frames;
        QList<QByteArray> records;
        // Bytes still held after the last frame. In the "unfinished rest kept" case the text after
        // the separator is {"ty, which makes 4; with no separator at all, the 10 bytes of
        // {"type":6} stay.
        qsizetype rest;
    } cases[] = {
        { "one record", { "{\"type\":6}\x1e" }, { "{\"type\":6}" }, 0 },
        { "several in one frame", { "{}\x1e{\"type\":6}\x1e{\"type\":1}\x1e" },
            { "{}", "{\"type\":6}", "{\"type\":1}" }, 0 },
        { "split across frames", { "{\"ty", "pe\":", "6}\x1e" }, { "{\"type\":6}" }, 0 },
        { "split separator side", { "{\"type\":6}", "\x1e{\"type\":", "7}\x1e" },
            { "{\"type\":6}", "{\"type\":7}" }, 0 },
        { "unfinished rest kept", { "{\"type\":6}\x1e{\"ty" }, { "{\"type\":6}" }, 4 },
        { "empty records skipped", { "\x1e\x1e{}\x1e\x1e" }, { "{}" }, 0 },
        { "no separator yet", { "{\"type\":6}" }, {}, 10 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HubRecordBuffer buffer;
        EXPECT_EQ(feed(buffer, c.frames), c.records);
        EXPECT_EQ(buffer.pendingSize(), c.rest);
    }
}

TEST(HubRecordBuffer, RefusesAnEndlessRecord)
{
    HubRecordBuffer buffer;
    QList<QByteArray> records;
    const QByteArray chunk(1024 * 1024, 'x');
    bool ok = true;
    // Feeds up to 20 MiB without a separator and stops at the first refusal, so the test accepts a
    // limit below that without fixing its exact value.
    for (int i = 0; i < 20 && ok; ++i)
        ok = buffer.append(chunk, records);
    EXPECT_FALSE(ok);
    // A refusal also empties the buffer; bytes kept here would end up in front of the next record
    // and spoil it.
    EXPECT_EQ(buffer.pendingSize(), 0);
    EXPECT_TRUE(records.isEmpty());
    // Usable again afterwards.
    EXPECT_TRUE(buffer.append("{}\x1e", records));
    EXPECT_EQ(records, QList<QByteArray> { "{}" });
}

TEST(HubProtocol, DecodesMessages)
{
    // An unknown type such as 42 decodes, which leaves it to the caller to ignore it; a wrong
    // shape does not. The type must be a whole number, so 1.5 and "1" fail. An invocation needs a
    // string target and an array of arguments, and a completion needs a string id.
    const struct {
        const char* record;
        // When false, the remaining columns are not looked at; the test only asks for a
        // description of the problem.
        bool ok;
        int type;
        // Empty for message types without a target, since decode gives an empty string there and
        // not an absent value.
        const char* target;
        const char* invocationId; // nullptr: absent
        const char* error; // nullptr: absent
        bool allowReconnect;
    } cases[] = {
        { R"({"type":1,"target":"ReceiveTripUpdate","arguments":[{"TripId":4}]})", true, 1,
            "ReceiveTripUpdate", nullptr, nullptr, false },
        { R"({"type":1,"invocationId":"9","target":"M","arguments":[]})", true, 1, "M", "9",
            nullptr, false },
        { R"({"type":3,"invocationId":"1","result":null})", true, 3, "", "1", nullptr, false },
        { R"({"type":3,"invocationId":"2","error":"boom"})", true, 3, "", "2", "boom", false },
        { R"({"type":6})", true, 6, "", nullptr, nullptr, false },
        { R"({"type":7})", true, 7, "", nullptr, nullptr, false },
        { R"({"type":7,"error":"bye","allowReconnect":true})", true, 7, "", nullptr, "bye", true },
        { R"({"type":2,"invocationId":"1","item":5})", true, 2, "", "1", nullptr, false },
        { R"({"type":42,"whatever":true})", true, 42, "", nullptr, nullptr, false },
        // Malformed records.
        { R"({"type":1,"arguments":[]})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":1,"target":"M","arguments":{}})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":1,"target":5,"arguments":[]})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":3,"result":1})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":3,"invocationId":7})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":3,"invocationId":"1","error":{}})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":7,"allowReconnect":"yes"})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":"1"})", false, 0, "", nullptr, nullptr, false },
        { R"({"type":1.5})", false, 0, "", nullptr, nullptr, false },
        { R"({"target":"M"})", false, 0, "", nullptr, nullptr, false },
        { R"([1,2])", false, 0, "", nullptr, nullptr, false },
        { R"({"type":1,"target":"M")", false, 0, "", nullptr, nullptr, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        QString problem;
        const auto message = HubProtocol::decode(QByteArray(c.record), &problem);
        // Has to stop the test on a mismatch, because the message is dereferenced below.
        ASSERT_EQ(message.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(problem.isEmpty());
            continue;
        }
        EXPECT_EQ(message->type, c.type);
        EXPECT_EQ(message->target, QString::fromUtf8(c.target));
        // Presence is checked apart from the value, so an absent id is not confused with an empty
        // one.
        EXPECT_EQ(message->invocationId.has_value(), c.invocationId != nullptr);
        if (c.invocationId) {
            EXPECT_EQ(*message->invocationId, QString::fromUtf8(c.invocationId));
        }
        EXPECT_EQ(message->error.has_value(), c.error != nullptr);
        if (c.error) {
            EXPECT_EQ(*message->error, QString::fromUtf8(c.error));
        }
        EXPECT_EQ(message->allowReconnect, c.allowReconnect);
    }
}

TEST(HubProtocol, EncodesRecords)
{
    EXPECT_EQ(
        HubProtocol::handshakeRequest(), QByteArray("{\"protocol\":\"json\",\"version\":1}\x1e"));
    EXPECT_EQ(HubProtocol::ping(), QByteArray("{\"type\":6}\x1e"));

    const QByteArray invocation = HubProtocol::invocation(QStringLiteral("3"),
        QStringLiteral("SendDriverLocation"), QJsonArray { QJsonObject { { "TripId", 9 } } });
    ASSERT_TRUE(invocation.endsWith('\x1e'));
    // decode expects a record without its separator, the way the record buffer delivers it, so the
    // last byte comes off first.
    const auto decoded = HubProtocol::decode(invocation.chopped(1));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->type, HubMessage::Invocation);
    EXPECT_EQ(decoded->invocationId, QStringLiteral("3"));
    EXPECT_EQ(decoded->target, QStringLiteral("SendDriverLocation"));
    EXPECT_EQ(decoded->arguments.at(0).toObject().value("TripId").toInt(), 9);

    // Without an id no completion is requested, so the id has to come back as absent and not as an
    // empty string.
    const auto withoutId = HubProtocol::decode(
        HubProtocol::invocation(std::nullopt, QStringLiteral("M"), {}).chopped(1));
    ASSERT_TRUE(withoutId);
    EXPECT_FALSE(withoutId->invocationId);

    const auto completion = HubProtocol::decode(
        HubProtocol::completion(QStringLiteral("4"), QStringLiteral("no")).chopped(1));
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->type, HubMessage::Completion);
    EXPECT_EQ(completion->error, QStringLiteral("no"));
}

TEST(HubProtocol, ReadsTheHandshakeReply)
{
    // No value means that the handshake succeeded: an empty object, an extra field and a null
    // error all count as success. Text that is not a JSON object counts as an error, so a broken
    // reply cannot pass for an accepted handshake.
    EXPECT_FALSE(HubProtocol::handshakeError("{}"));
    EXPECT_FALSE(HubProtocol::handshakeError(R"({"minorVersion":1})"));
    EXPECT_FALSE(HubProtocol::handshakeError(R"({"error":null})"));
    const auto refused
        = HubProtocol::handshakeError(R"({"error":"Requested protocol 'json' is not available."})");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains("not available"));
    EXPECT_TRUE(HubProtocol::handshakeError("not json"));
    EXPECT_TRUE(HubProtocol::handshakeError("[]"));
}

TEST(HubNegotiation, ParsesReplies)
{
    using T = HubNegotiation::Transport;
    const auto v1 = HubNegotiation::parse(
        R"({"negotiateVersion":1,"connectionId":"cid","connectionToken":"tok",
        "availableTransports":[{"transport":"WebSockets","transferFormats":["Text","Binary"]},
        {"transport":"ServerSentEvents","transferFormats":["Text"]},
        {"transport":"LongPolling","transferFormats":["Text","Binary"]}]})");
    EXPECT_FALSE(v1.error);
    EXPECT_EQ(v1.connectionId, QStringLiteral("cid"));
    EXPECT_EQ(v1.connectionToken, QStringLiteral("tok"));
    // The ServerSentEvents entry is passed over, and the others keep the order in which the server
    // offered them.
    EXPECT_EQ(v1.transports, (QList<T> { T::WebSockets, T::LongPolling }));

    // Version 0 servers identify the connection by its id.
    const auto v0 = HubNegotiation::parse(
        R"({"connectionId":"cid","availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]}]})");
    EXPECT_FALSE(v0.error);
    EXPECT_EQ(v0.connectionToken, QStringLiteral("cid"));
    EXPECT_EQ(v0.transports, QList<T> { T::LongPolling });

    // A reply with a url is a redirect, so it parses without an error although it has neither a
    // connection id nor transports.
    const auto redirect
        = HubNegotiation::parse(R"({"url":"https://other.example/hub","accessToken":"abc"})");
    EXPECT_FALSE(redirect.error);
    EXPECT_EQ(redirect.redirectUrl, QUrl("https://other.example/hub"));
    EXPECT_EQ(redirect.accessToken, QStringLiteral("abc"));

    // Among these are a redirect to a scheme other than HTTP, WebSockets offered for binary only
    // although the records are text, and an offer of ServerSentEvents alone. Both of these offers
    // leave no transport that can be used.
    const char* failing[] = {
        R"({"error":"Negotiate refused"})",
        R"({"url":"ftp://x/hub"})",
        R"({"negotiateVersion":1,"connectionId":"c","availableTransports":[]})",
        R"({"negotiateVersion":1,"connectionToken":"t","availableTransports":[{"transport":"WebSockets","transferFormats":["Binary"]}]})",
        R"({"negotiateVersion":1,"connectionToken":"t","availableTransports":[{"transport":"ServerSentEvents","transferFormats":["Text"]}]})",
        "<html>",
        "[]",
    };
    for (const char* body : failing) {
        SCOPED_TRACE(body);
        EXPECT_TRUE(HubNegotiation::parse(body).error);
    }
}

TEST(HubNegotiation, BuildsUrls)
{
    using T = HubNegotiation::Transport;
    EXPECT_EQ(HubNegotiation::negotiateUrl(QUrl("http://127.0.0.1:5000/tripHub")).toString(),
        "http://127.0.0.1:5000/tripHub/negotiate?negotiateVersion=1");
    // The trailing slash must not lead to a double slash before negotiate, and the hub's own query
    // stays in front of the added version.
    EXPECT_EQ(HubNegotiation::negotiateUrl(QUrl("https://h/tripHub/?a=1")).toString(),
        "https://h/tripHub/negotiate?a=1&negotiateVersion=1");

    // WebSockets turn http into ws and https into wss, while long polling keeps the scheme. An id
    // already in the query is replaced, so id=old becomes id=n and does not appear twice.
    const struct {
        const char* hub;
        T transport;
        // Escaped when it enters the query: a+b/c= becomes a%2Bb%2Fc%3D. A bare + is often read as
        // a space there, which would change the token.
        const char* token;
        const char* expected;
    } cases[] = {
        { "http://127.0.0.1:5000/tripHub", T::WebSockets, "abc",
            "ws://127.0.0.1:5000/tripHub?id=abc" },
        { "https://h/tripHub", T::WebSockets, "abc", "wss://h/tripHub?id=abc" },
        { "http://h/tripHub", T::LongPolling, "abc", "http://h/tripHub?id=abc" },
        { "http://h/tripHub?x=1&id=old", T::LongPolling, "n", "http://h/tripHub?x=1&id=n" },
        { "http://h/tripHub", T::LongPolling, "a+b/c=", "http://h/tripHub?id=a%2Bb%2Fc%3D" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Compared in fully encoded form, because QUrl's default text form decodes some escapes
        // and could hide a wrong one.
        EXPECT_EQ(HubNegotiation::transportUrl(QUrl(c.hub), QString::fromUtf8(c.token), c.transport)
                      .toString(QUrl::FullyEncoded),
            QString::fromUtf8(c.expected));
    }
}

TEST(HubLog, NeverShowsTokens)
{
    // Only the secret value is replaced. The name before it and whatever follows, such as &y=2,
    // stay readable, and text without a secret comes back unchanged.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "GET http://h/tripHub?id=secret failed", "GET http://h/tripHub?id=<redacted> failed" },
        { "ws://h/tripHub?x=1&id=s3&y=2", "ws://h/tripHub?x=1&id=<redacted>&y=2" },
        { "wss://h/hub?access_token=abc.def", "wss://h/hub?access_token=<redacted>" },
        { "Authorization: Bearer eyJhbGci", "Authorization: Bearer <redacted>" },
        { "Connection lost: timeout", "Connection lost: timeout" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HubLog::sanitize(QString::fromUtf8(c.in)).toStdString(), c.out);
    // describe removes more than sanitize does: user name, password, query and fragment all go,
    // leaving scheme, host, port and path.
    EXPECT_EQ(HubLog::describe(QUrl("http://u:p@h:1/tripHub?id=secret#f")), "http://h:1/tripHub");
}
