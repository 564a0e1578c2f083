/*
 * Drives the chat repository against a development server that the fixture starts for each test,
 * so that requests, the server's stored messages and the decoded results are checked together. The
 * app's configuration points at the server's origin during a test and is put back afterwards. A
 * test signs in as one user and goes through the repository, or posts straight into the server's
 * chat and reads the outcome back. The expected values lean on seeded data: trip 1004 with
 * passenger 1 and captain 2, and messages with ids 1 to 25, so the first message a test adds gets
 * id 26.
 */
#include "tests/chat/ChatTestSupport.h"
#include "tests/support/shell/TestSession.h"

#include "net/ReplyHandling.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

struct DevChatRoutesTest : ChatTest {
    DevServer server;
    // Copied while the fixture is constructed, before SetUp() replaces the current configuration.
    // Taken any later, TearDown() would restore the test server's origin.
    AppConfig savedConfig = AppConfig::current();
    ChatRepositoryImpl repo;
    // The context object handed to the repository with each call. As the last member it is
    // destroyed first, before the repository and the server.
    QObject context;

    void SetUp() override
    {
        ChatTest::SetUp();
        // A failed assertion leaves SetUp() here, so the configuration stays as it was when the
        // server can't start.
        ASSERT_TRUE(server.start());
        AppConfig config;
        config.set(AppConfig::apiOrigin, server.origin());
        AppConfig::setCurrent(config);
    }
    void TearDown() override
    {
        AppConfig::setCurrent(savedConfig);
        ChatTest::TearDown();
    }
    // Stores a passenger session whatever the id. Captain 2 signs in this way too and can still
    // send. Calling it again within a test switches the caller.
    void signIn(int userId) { TestSession::storeSession(server, userId, UserType::passenger); }
    // Turns the callback interface into a return value: the callback fills a local while waitFor()
    // waits for it. A last of 0 asks for the newest page when older is set.
    ChatRepository::MessagesResult fetch(bool older, qint64 partner, qint64 trip, qint64 last)
    {
        std::optional<ChatRepository::MessagesResult> result;
        const auto done = [&](const ChatRepository::MessagesResult& r) { result = r; };
        if (older)
            repo.getOldMessages(partner, trip, last, &context, done);
        else
            repo.getLastMessages(partner, trip, last, &context, done);
        // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a
        // value. On a timeout the caller gets a NetworkError result in addition to the recorded
        // failure.
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
        return result.value_or(CustomAPIError(CustomAPIError::NetworkError));
    }
    // An error result gives an empty list as well, and a message without an id shows up as -1.
    static QList<qint64> ids(const ChatRepository::MessagesResult& r)
    {
        QList<qint64> out;
        if (const auto* list = std::get_if<QList<MessageModel::Ref>>(&r))
            for (const auto& m : *list)
                out << m->id.value_or(-1);
        return out;
    }
};

TEST_F(DevChatRoutesTest, SeededCarpoolPagesNewestFirst)
{
    signIn(1);
    // A page holds 20 messages, newest first: of the ids 1 to 25 the first page covers 25 down to
    // 6.
    const auto first = fetch(true, 2, 1004, 0);
    const QList<qint64> page = ids(first);
    ASSERT_EQ(page.size(), 20);
    EXPECT_EQ(page.first(), 25);
    EXPECT_EQ(page.last(), 6);
    const auto& newest = std::get<QList<MessageModel::Ref>>(first).first();
    EXPECT_TRUE(newest->creationDate->contains(u'.'));
    EXPECT_TRUE(newest->localDateTime);
    // The cursor is exclusive in both directions. Older than 6 gives 5 to 1, older than 1 gives
    // nothing, and newer than 23 gives 25 and 24, again newest first.
    EXPECT_EQ(ids(fetch(true, 2, 1004, 6)), QList<qint64>({ 5, 4, 3, 2, 1 }));
    EXPECT_TRUE(ids(fetch(true, 2, 1004, 1)).isEmpty());
    EXPECT_EQ(ids(fetch(false, 2, 1004, 23)), QList<qint64>({ 25, 24 }));
}

TEST_F(DevChatRoutesTest, SendStoresTheFiveKeysForTheOtherParty)
{
    signIn(2);
    ChatPartner passenger;
    passenger.reciverId = 1;
    passenger.tripId = 1004;
    // The spaces around the text have to survive sending, storing and decoding, as the check on
    // the returned copy shows.
    const auto sent = MessageModel::make(passenger, QStringLiteral(" hi "));
    std::optional<ChatRepository::MessageResult> result;
    repo.sendMessage(sent->params(), &context, [&](const auto& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<MessageModel::Ref>(*result));
    const MessageModel::Ref copy = std::get<MessageModel::Ref>(*result);
    EXPECT_EQ(copy->id, 26);
    EXPECT_EQ(copy->message, " hi ");
    EXPECT_EQ(copy->senderId, 2);
    EXPECT_EQ(copy->localDateTime, sent->localDateTime);
    // The partner is named from the caller's side: captain 2 asks for his chat with 1 and finds
    // his own message in it.
    EXPECT_EQ(ids(fetch(false, 1, 1004, 25)), QList<qint64>({ 26 }));
}

TEST_F(DevChatRoutesTest, OnlyThePartiesOfTheTripMayChat)
{
    struct Row {
        int caller;
        qint64 partner, trip;
    };
    // In turn: a caller outside the trip, a partner outside the trip, a caller naming himself as
    // partner, and a trip that doesn't exist. They share one error code.
    const Row rows[] = { { 4, 2, 1004 }, { 1, 4, 1004 }, { 2, 2, 1004 }, { 1, 2, 999999 } };
    for (const Row& row : rows) {
        signIn(row.caller);
        const auto r = fetch(true, row.partner, row.trip, 0);
        // Stops the test before std::get, which throws when the result holds the other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<CustomAPIError>(r)) << row.caller << " " << row.partner;
        EXPECT_EQ(std::get<CustomAPIError>(r), ReplyHandling::errorForCode(38));
    }
}

TEST_F(DevChatRoutesTest, CaptainAnswersPassengerMessages)
{
    // The ids show what was answered: 26 is the passenger's message, 27 the captain's own, and 28
    // the single answer. A message from the captain gets none.
    server.chat().post(1004, 1, QStringLiteral("where are you?"));
    server.chat().post(1004, 2, QStringLiteral("captain's own"));
    server.chat().answerNow();
    EXPECT_FALSE(server.chat().hasPendingAnswers());
    signIn(1);
    const auto reply = fetch(false, 2, 1004, 25);
    EXPECT_EQ(ids(reply), QList<qint64>({ 28, 27, 26 }));
    const auto& answer = std::get<QList<MessageModel::Ref>>(reply).first();
    EXPECT_EQ(answer->senderId, 2);
    EXPECT_EQ(answer->reciverId, 1);
    EXPECT_EQ(answer->message, DevChat::answerText);
}

TEST_F(DevChatRoutesTest, CaptainAnswersOnHisOwnWhenSimulating)
{
    // The seeded carpool's captain 2, and a ride of another captain (user 3) for user 1.
    QJsonObject ride = *server.state().trips.trip(1004);
    ride.insert("TripId", 5005);
    // QJsonObject has value semantics, so the nested driver is copied out, changed and inserted
    // again. Changing the copy alone would leave the ride with captain 2.
    QJsonObject driver = ride.value("Driver").toObject();
    driver.insert("Id", 3);
    ride.insert("Driver", driver);
    server.state().trips.put(ride);
    ASSERT_TRUE(server.state().trips.trip(5005));
    ASSERT_EQ(DevTrips::captainId(*server.state().trips.trip(5005)), 3);

    // With a delay of 0 the answers arrive without answerNow(), so the test waits until none is
    // pending.
    server.chat().setAnswerDelay(0);
    const QJsonObject first = server.chat().post(1004, 1, QStringLiteral("one"));
    const QJsonObject second = server.chat().post(5005, 1, QStringLiteral("two"));
    ASSERT_TRUE(waitFor([&] { return !server.chat().hasPendingAnswers(); }));
    // Asking for messages newer than the question leaves the question out, so one entry means
    // exactly one answer on this trip and none spilled over from the other.
    const QList<QJsonObject> carpool = server.chat().newer(1004, first.value("Id").toInteger());
    ASSERT_EQ(carpool.size(), 1);
    EXPECT_EQ(carpool.first().value("SenderId").toInteger(), 2);
    const QList<QJsonObject> onRide = server.chat().newer(5005, second.value("Id").toInteger());
    ASSERT_EQ(onRide.size(), 1);
    EXPECT_EQ(onRide.first().value("SenderId").toInteger(), 3);
    EXPECT_EQ(onRide.first().value("ReciverId").toInteger(), 1);
    EXPECT_EQ(onRide.first().value("Message").toString(), DevChat::answerText);
}

TEST_F(DevChatRoutesTest, DevSendPostsForAPartyOnly)
{
    QNetworkAccessManager manager;
    // Posts plain JSON with no session, as nobody has signed in yet, and returns the HTTP status.
    const auto send = [&](const QJsonObject& body) {
        QNetworkRequest request(QUrl(server.origin() + "/__dev/chat/send"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        // deleteLater() defers the deletion to the event loop, so the reply can still be read on
        // the next line.
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    EXPECT_EQ(send({ { "tripId", 1004 }, { "senderId", 2 }, { "text", "on my way" } }), 200);
    EXPECT_EQ(send({ { "tripId", 1004 }, { "senderId", 4 }, { "text", "intruder" } }), 400);
    EXPECT_EQ(send({ { "tripId", 999 }, { "senderId", 2 }, { "text", "no trip" } }), 400);
    EXPECT_EQ(send({ { "tripId", 1004 }, { "senderId", 2 } }), 400);
    signIn(1);
    const auto reply = fetch(false, 2, 1004, 25);
    // The three refused posts, with an outsider, an unknown trip and no text, stored nothing: the
    // accepted message is the sole one after 25.
    ASSERT_EQ(ids(reply), QList<qint64>({ 26 }));
    EXPECT_EQ(std::get<QList<MessageModel::Ref>>(reply).first()->message, "on my way");
}
