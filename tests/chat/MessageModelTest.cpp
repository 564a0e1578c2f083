/*
 * Covers the data side of chat: decoding and encoding messages, the parameters of a new message,
 * which side it belongs to, its date texts, and the equality of message types. The tests run on
 * the shared chat fixture, which supplies the current user id, a controllable clock and a helper
 * that builds message records. Received records and outgoing parameters are separate formats with
 * differently spelled keys, so each direction is checked by itself.
 */
#include "tests/chat/ChatTestSupport.h"

#include "chat/core/ChatModel.h"
#include "net/Parameters.h"

TEST_F(ChatTest, DecodedMessagesReadTheRecordKeysOnly)
{
    QJsonObject o = message(5, 2, 1700000000123);
    // A decoy: JSON keys are case-sensitive, and the record's date is read from "sendDate". The 42
    // must not reach localDateTime.
    o.insert("SendDate", 42);
    // The file type has no effect on the outcome: messageType() still reports text.
    o.insert("FileTypeId", 3);
    o.insert("Message", "  hi there \n");
    const auto m = MessageModel::fromJson(o);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->localDateTime, 1700000000123);
    EXPECT_EQ(m->messageStatus, MessageSendingStatus::sended);
    // messageType() trims the text, while the message field keeps it as received.
    EXPECT_EQ(m->messageType(), MessageTypeEnum::text("hi there"));
    EXPECT_EQ(m->message, "  hi there \n");

    QJsonObject noSendDate = message(5, 2, std::nullopt);
    noSendDate.insert("SendDate", 42);
    EXPECT_FALSE(MessageModel::fromJson(noSendDate)->localDateTime);
    // Written back with the same keys, absent ones left out.
    EXPECT_EQ(m->toJson().value("sendDate").toInteger(), 1700000000123);
    // An empty optional is left out altogether rather than written as null.
    EXPECT_FALSE(MessageModel().toJson().contains("Id"));

    QJsonObject wrongType = message(5, 2, 1);
    // An id given as a string fails the decoding of the whole record; it is neither converted nor
    // skipped.
    wrongType.insert("Id", "5");
    EXPECT_FALSE(MessageModel::fromJson(wrongType));
}

TEST_F(ChatTest, NewMessageTakesUserPartnerAndClock)
{
    setUser(me);
    ChatPartner partner;
    partner.reciverId = 3;
    partner.tripId = 7;
    partner.partnerIdentityId = "abc";
    // The constructor fills in the sender from the signed-in user and both dates from the clock.
    // The id stays empty.
    const MessageModel m(partner, QStringLiteral(" hi "));
    EXPECT_EQ(m.senderId, me);
    EXPECT_EQ(m.messageStatus, MessageSendingStatus::inProgress);
    EXPECT_EQ(m.creationDate, "2026-05-03T09:15:30");
    EXPECT_EQ(m.localDateTime, wall.toMSecsSinceEpoch());
    EXPECT_FALSE(m.id);
    const Parameters p = m.params();
    // Capitals sort before lower case, which puts "tripId" last. Outgoing parameters spell the
    // date "SendDate", unlike the "sendDate" of a received record.
    EXPECT_EQ(p.keys(),
        QStringList({ "Message", "PartnerIdentityId", "ReciverId", "SendDate", "tripId" }));
    EXPECT_EQ(p.value("Message").toString(), " hi ");
    EXPECT_EQ(p.value("PartnerIdentityId").toString(), "abc");
    EXPECT_EQ(p.value("ReciverId").toLongLong(), 3);
    EXPECT_EQ(p.value("tripId").toLongLong(), 7);
    EXPECT_EQ(p.value("SendDate").toLongLong(), wall.toMSecsSinceEpoch());
}

TEST_F(ChatTest, ParamsWithoutPartnerAreZeros)
{
    const MessageModel m(std::nullopt, QStringLiteral("x"));
    clock.advance(60'000); // the message's own stamp is sent, not a later now
    // Checked on the encoded body because the JSON type matters: a missing identity is sent as the
    // number 0, not as an empty string.
    const auto body = QJsonDocument::fromJson(*ParameterCoding::jsonBody(m.params())).object();
    EXPECT_TRUE(body.value("PartnerIdentityId").isDouble());
    EXPECT_EQ(body.value("PartnerIdentityId").toInteger(), 0);
    EXPECT_EQ(body.value("ReciverId").toInteger(), 0);
    EXPECT_EQ(body.value("tripId").toInteger(), 0);
    EXPECT_EQ(body.value("SendDate").toInteger(), wall.toMSecsSinceEpoch());
    EXPECT_FALSE(m.senderId);
}

TEST_F(ChatTest, IsIncomingByCurrentUser)
{
    struct Row {
        std::optional<qint64> user;
        std::optional<qint64> sender;
        bool incoming;
    };
    // A message is incoming when its sender differs from the current user, with an empty value
    // counting as a value of its own. A message without a sender is thus incoming for a signed-in
    // user, but not when there is no user either.
    const Row rows[] = {
        { me, me, false },
        { me, 2, true },
        { me, std::nullopt, true },
        { std::nullopt, 2, true },
        { std::nullopt, std::nullopt, false },
    };
    for (const Row& row : rows) {
        if (row.user)
            setUser(row.user);
        else
            AppUser::shared().setUserData(std::nullopt);
        MessageModel m;
        m.senderId = row.sender;
        EXPECT_EQ(m.isIncoming(), row.incoming)
            << row.user.value_or(-1) << " " << row.sender.value_or(-1);
    }
}

TEST_F(ChatTest, CreationDateFormatting)
{
    // The stored text is taken as UTC and shown in the system's time zone. Deriving the expected
    // texts from the same instant keeps the test independent of the machine's zone.
    const QDateTime utc(QDate(2026, 5, 3), QTime(21, 5, 0), QTimeZone::utc());
    const QDateTime local = utc.toTimeZone(QTimeZone::systemTimeZone());
    const QLocale en(QStringLiteral("en_US"));
    MessageModel m;
    for (const QString& text :
        { QStringLiteral("2026-05-03T21:05:00"), QStringLiteral("2026-05-03T21:05:00.4567") }) {
        m.creationDate = text;
        EXPECT_EQ(m.timeText(), en.toString(local, "hh:mm AP")) << text.toStdString();
        EXPECT_EQ(m.dateText(), en.toString(local, "dd MMM,yyyy")) << text.toStdString();
    }
    m.creationDate = "yesterday";
    EXPECT_EQ(m.timeText(), "yesterday");
    // The text is cut at the first dot before it is parsed, which is how ".4567" is dropped above.
    // Text that can't be parsed is shown as it stands after the cut, here "not".
    m.creationDate = "not.a.date";
    EXPECT_EQ(m.timeText(), "not");
    m.creationDate.reset();
    EXPECT_EQ(m.timeText(), "");

    // The layout direction selects the language of the texts: right to left gives Arabic ones.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    m.creationDate = "2026-05-03T21:05:00.1";
    const QString arabic = m.timeText();
    EXPECT_EQ(arabic, QLocale(QStringLiteral("ar_EG")).toString(local, "hh:mm AP"));
    // U+0660 is the Arabic-Indic zero, so adding the last digit of the minute gives the digit to
    // look for: minute 5 gives U+0665.
    EXPECT_TRUE(arabic.contains(QChar(0x0660 + local.time().minute() % 10)))
        << arabic.toStdString();
}

TEST_F(ChatTest, MessageTypesCompare)
{
    auto a = std::make_shared<SoundFileModel>();
    auto b = std::make_shared<SoundFileModel>();
    b->soundName = "other";
    // Two voice messages are equal even though their sound files differ. Texts compare by content,
    // and images by their sizes too.
    EXPECT_EQ(MessageTypeEnum::voice(a), MessageTypeEnum::voice(b));
    EXPECT_EQ(MessageTypeEnum::text("a"), MessageTypeEnum::text("a"));
    EXPECT_FALSE(MessageTypeEnum::text("a") == MessageTypeEnum::text("b"));
    EXPECT_FALSE(MessageTypeEnum::image("i", 1, 2) == MessageTypeEnum::image("i", 1, 3));
    EXPECT_FALSE(MessageTypeEnum::text("") == MessageTypeEnum::voice(a));
    EXPECT_EQ(MessageModel().messageType(), MessageTypeEnum::text(""));
}

TEST_F(ChatTest, ChatModelCodesItsKeys)
{
    // "Id" is present in the JSON but isn't read, so the field stays empty and the key is missing
    // when the model is written back.
    const auto m = ChatModel::fromJson(QJsonObject {
        { "GroupId", 4 }, { "FileTypeId", 2 }, { "LastMessage", "hey" }, { "Id", 9 } });
    ASSERT_TRUE(m);
    EXPECT_EQ(m->groupId, 4);
    EXPECT_EQ(m->fileTypeId, 2);
    EXPECT_FALSE(m->id);
    EXPECT_EQ(m->toJson(),
        (QJsonObject { { "GroupId", 4 }, { "FileTypeId", 2 }, { "LastMessage", "hey" } }));
    EXPECT_FALSE(ChatModel::fromJson(QJsonObject { { "GroupId", "4" } }));
}
