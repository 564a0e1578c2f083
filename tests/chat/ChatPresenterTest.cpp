/*
 * Runs ChatPresenter with the real ChatRepositoryImpl against a local DevServer, while a
 * FakeChatView writes down the calls it gets. Replies are scripted per route, and polls come when
 * a test moves the clock by pollInterval, so a test decides in which order pages, polls and send
 * replies meet. Rows are compared as lists of ids in screen order, with -1 for a message that has
 * no id yet. Much of this is about an own message that arrives several times, by its send reply, a
 * poll or a page, and must still have one row.
 */
#include "tests/chat/ChatTestSupport.h"
#include "tests/support/shell/TestSession.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Wraps the messages in a "model" array, the form in which pages and polls are answered.
QByteArray list(const QList<QJsonObject>& items)
{
    QJsonArray array;
    for (const QJsonObject& o : items)
        array.append(o);
    return QJsonDocument(QJsonObject { { "model", array } }).toJson(QJsonDocument::Compact);
}

// The same wrapper around a single object, as AddChat answers with the stored message.
QByteArray one(const QJsonObject& o)
{
    return QJsonDocument(QJsonObject { { "model", o } }).toJson(QJsonDocument::Compact);
}

} // namespace

struct ChatPresenterTest : ChatTest {
    DevServer server;
    AppConfig savedConfig = AppConfig::current();
    std::unique_ptr<FakeChatView> view = std::make_unique<FakeChatView>();
    // Declared after view, to which it is given a bare pointer, so it is also destroyed before it.
    std::unique_ptr<ChatPresenter> presenter;
    static constexpr qint64 trip = 7;

    void SetUp() override
    {
        ChatTest::SetUp();
        ASSERT_TRUE(server.start());
        AppConfig config;
        // The origin is read only after start(), from the running server.
        config.set(AppConfig::apiOrigin, server.origin());
        AppConfig::setCurrent(config);
        setUser(me);
    }
    void TearDown() override
    {
        presenter.reset();
        AppConfig::setCurrent(savedConfig);
        ChatTest::TearDown();
    }
    ChatPartner partner() const
    {
        ChatPartner p;
        // These ids come back in the expected queries as partnerId=3 and tripId=7.
        p.reciverId = 3;
        p.tripId = trip;
        p.partnerIdentityId = "id-3";
        return p;
    }
    // Opening again destroys the earlier presenter, but the view and its recorded calls stay.
    void open(std::optional<ChatPartner> with)
    {
        presenter = std::make_unique<ChatPresenter>(std::make_unique<ChatRepositoryImpl>(), with);
        presenter->setView(view.get());
    }
    // Opens with the first page holding messages 12, 11, 10 (newest first).
    void openWithPage()
    {
        server.scriptNext("GetOldChatMessages",
            { 200, list({ message(12, 3, 1200), message(11, me, 1100), message(10, 3, 1000) }) });
        open(partner());
        presenter->loadFirstMessages();
        ASSERT_TRUE(waitFor([&] { return !presenter->isLoadingMore() && !view->calls.isEmpty(); }));
        ASSERT_TRUE(settle());
        // The calls and requests of the first load are dropped, so a test sees only what it causes
        // itself.
        view->calls.clear();
        server.clearRequests();
    }
    // Does not wait for replies that a script holds back. A delayed send can therefore stay open
    // while polls and pages go on around it.
    bool settle() { return server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies); }
    // One poll from start to end: the clock moves by one interval, then the fetch has to finish
    // before the test reads rows or calls.
    void tick()
    {
        clock.advance(ChatPresenter::pollInterval);
        ASSERT_TRUE(waitFor([&] { return !presenter->isLoadingMore(); }));
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
    QStringList sent() const { return TestSession::requestLog(server.requests()); }
    // Gives an empty query when the route was never asked, so a missing request shows up as a
    // failed comparison.
    QUrlQuery lastQuery(const QString& route) const
    {
        const QList<DevRequest> sent = server.requestsTo("/api/" + route);
        return sent.isEmpty() ? QUrlQuery() : QUrlQuery(QString::fromUtf8(sent.last().query));
    }
    QList<qint64> ids() const
    {
        QList<qint64> out;
        for (const auto& m : presenter->messages())
            out << m->id.value_or(-1);
        return out;
    }
};

TEST_F(ChatPresenterTest, RequestsFirstPageThenPollsWithNewestId)
{
    server.scriptNext("GetOldChatMessages", { 200, list({ message(12, 3, 1200) }) });
    open(partner());
    presenter->loadFirstMessages();
    ASSERT_TRUE(waitFor([&] {
        return view->calls == QStringList({ "showPagingLoader 0", "reloadMessages" });
    }));
    // Another first load while nothing runs does not come from a tick.
    EXPECT_EQ(sent(),
        QStringList({ "GET GetOldChatMessages?lastMessageId=0&page=0&partnerId=3&tripId=7" }));
    server.clearRequests();

    server.scriptNext("getLastMessages", { 200, list({}) });
    tick();
    // The poll asks from 12, the newest id of the page, where the first page asked from 0.
    EXPECT_EQ(sent(),
        QStringList({ "GET getLastMessages?lastMessageId=12&page=0&partnerId=3&tripId=7" }));
    // An empty poll adds no call; these two are still those of the first load.
    EXPECT_EQ(view->calls, QStringList({ "showPagingLoader 0", "reloadMessages" }));
}

TEST_F(ChatPresenterTest, NoTickWhileFetchRunsNoneAfterPresenterGone)
{
    // The reply is held for 300 ms, so the poll interval passes while the first page is still
    // being fetched.
    server.scriptNext("GetOldChatMessages", { 200, list({}), {}, 300 });
    open(partner());
    presenter->loadFirstMessages();
    clock.advance(ChatPresenter::pollInterval);
    ASSERT_TRUE(waitFor([&] { return !presenter->isLoadingMore(); }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.requests().size(), 1);
    // An older page is not started while a poll runs.
    server.scriptNext("getLastMessages", { 200, list({}), {}, 300 });
    clock.advance(ChatPresenter::pollInterval);
    // The poll just started is still running, so this call is ignored. Two requests in all remain:
    // the first page and that poll.
    presenter->loadMoreMessages();
    ASSERT_TRUE(waitFor([&] { return !presenter->isLoadingMore(); }));
    EXPECT_EQ(server.requests().size(), 2);

    presenter.reset();
    // Three intervals without a presenter must leave the count at two.
    clock.advance(ChatPresenter::pollInterval * 3);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ChatPresenterTest, PartnerWithoutIdsNeverRequests)
{
    ChatPartner noReceiver = partner();
    noReceiver.reciverId.reset();
    ChatPartner noTrip = partner();
    noTrip.tripId.reset();
    // No partner at all, one without a receiver id, and one without a trip id.
    for (const std::optional<ChatPartner>& with :
        { std::optional<ChatPartner>(), std::optional(noReceiver), std::optional(noTrip) }) {
        open(with);
        presenter->loadFirstMessages();
        clock.advance(ChatPresenter::pollInterval * 2);
        ASSERT_TRUE(server.waitIdle());
        // isLoadingMore() stays true in these cases, so waiting for it to turn false would time
        // out; the loop waits for the server instead.
        EXPECT_TRUE(presenter->isLoadingMore());
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ChatPresenterTest, PollRepliesAreTakenOrSkippedByIdAlone)
{
    // The rows run against one presenter and build on each other, so each expected list contains
    // what earlier rows added. Moving or inserting a row changes the lists after it.
    struct Row {
        const char* name;
        QList<QJsonObject> reply;
        QList<qint64> ids;
        QStringList calls;
    };
    // The helper sets an id, so it is removed to get a message without one.
    QJsonObject noId = message(0, 3, 5000);
    noId.remove("Id");
    // Only the id decides. Message 14 is added although 13 already has sendDate 1300, and 12 is
    // skipped although its date differs. New messages go on top as a block in reply order, so 15
    // and 16 stand above 14.
    const Row rows[] = {
        { "no id", { noId }, { 13, 12, 11, 10 }, {} },
        { "taken id", { message(13, 3, 7000) }, { 13, 12, 11, 10 }, {} },
        { "a new id with a taken sendDate", { message(14, 3, 1300) }, { 14, 13, 12, 11, 10 },
            { "insertMessages 1 top" } },
        { "no sendDate twice", { message(15, 3, std::nullopt), message(16, 3, std::nullopt) },
            { 15, 16, 14, 13, 12, 11, 10 }, { "insertMessages 2 top" } },
        { "sendDate 0 twice", { message(17, 3, 0), message(18, 3, 0) },
            { 17, 18, 15, 16, 14, 13, 12, 11, 10 }, { "insertMessages 2 top" } },
        { "empty", {}, { 17, 18, 15, 16, 14, 13, 12, 11, 10 }, {} },
        { "a page's id again", { message(12, 3, 9999) }, { 17, 18, 15, 16, 14, 13, 12, 11, 10 },
            {} },
        { "one id twice in a reply", { message(19, 3, 1900), message(19, 3, 1901) },
            { 19, 17, 18, 15, 16, 14, 13, 12, 11, 10 }, { "insertMessages 1 top" } },
    };
    openWithPage();
    // Message 13 comes in before the table starts; the "taken id" row needs an id that an earlier
    // poll brought.
    server.scriptNext("getLastMessages", { 200, list({ message(13, 3, 1300) }) });
    tick();
    ASSERT_EQ(ids(), QList<qint64>({ 13, 12, 11, 10 }));
    EXPECT_EQ(view->calls, QStringList({ "insertMessages 1 top" }));
    for (const Row& row : rows) {
        view->calls.clear();
        server.scriptNext("getLastMessages", { 200, list(row.reply) });
        tick();
        EXPECT_EQ(ids(), row.ids) << row.name;
        EXPECT_EQ(view->calls, row.calls) << row.name;
    }
}

TEST_F(ChatPresenterTest, APartnerMessageStoredBeforeTheOwnCopyIsStillAskedFor)
{
    // The send's reply comes back before the poll: the poll still asks from the newest
    // fetched id, so the partner's message stored meanwhile arrives, and the own copy once.
    openWithPage();
    const auto mine = MessageModel::make(partner(), QStringLiteral("hello"));
    server.scriptNext("AddChat", { 200, one(message(21, me, *mine->localDateTime, "hello")) });
    presenter->sendMessage(mine);
    // Two calls: the row inserted on sending, and its reload once the reply gives it an id.
    ASSERT_TRUE(waitFor([&] { return view->calls.size() == 2; }));
    EXPECT_EQ(ids(), QList<qint64>({ 21, 12, 11, 10 }));
    server.clearRequests();
    server.scriptNext("getLastMessages",
        { 200, list({ message(21, me, *mine->localDateTime, "hello"), message(20, 3, 1) }) });
    tick();
    // Still 12: id 21 came from the send's reply, not from a fetch. Asking from 21 would pass over
    // the partner's message 20.
    EXPECT_EQ(lastQuery("getLastMessages").queryItemValue("lastMessageId"), "12");
    // Message 20 goes on top because it arrived last, although its id is lower. The copy of 21 is
    // skipped, as its row already has that id.
    EXPECT_EQ(ids(), QList<qint64>({ 20, 21, 12, 11, 10 }));
    server.clearRequests();
    server.scriptNext("getLastMessages", { 200, list({}) });
    tick();
    // The poll has now fetched 21 itself, so the next one may ask from there.
    EXPECT_EQ(lastQuery("getLastMessages").queryItemValue("lastMessageId"), "21");
}

TEST_F(ChatPresenterTest, OlderPagesAppendAndStopWhenEmpty)
{
    openWithPage();
    server.scriptNext("GetOldChatMessages", { 200, list({ message(9, 3, 900) }) });
    presenter->loadMoreMessages();
    // Three calls: the loader shown, the loader hidden, the rows inserted.
    ASSERT_TRUE(waitFor([&] { return view->calls.size() == 3; }));
    EXPECT_EQ(view->calls,
        QStringList({ "showPagingLoader 1", "showPagingLoader 0", "insertMessages 1 end" }));
    EXPECT_EQ(ids(), QList<qint64>({ 12, 11, 10, 9 }));

    view->calls.clear();
    server.scriptNext("GetOldChatMessages", { 200, list({}) });
    presenter->loadMoreMessages();
    // An empty page only shows and hides the loader, with no insert call.
    ASSERT_TRUE(waitFor([&] { return view->calls.size() == 2; }));
    EXPECT_TRUE(presenter->noMessagesToLoad());
    server.clearRequests();
    // Once an empty page has come, further calls send nothing.
    presenter->loadMoreMessages();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(ChatPresenterTest, FailedFetchIsSilentAndRetried)
{
    openWithPage();
    // Two kinds of failure, an HTTP error and a reply of the wrong shape. Neither may reach the
    // view, and the second poll shows that the first failure did not stop the polling.
    server.scriptNext("getLastMessages", { 500, {} });
    tick();
    server.scriptNext("getLastMessages", { 200, "{\"unexpected\":true}" });
    tick();
    EXPECT_TRUE(view->calls.isEmpty());
    EXPECT_FALSE(presenter->isLoadingMore());
    EXPECT_EQ(server.requestsTo("/api/getLastMessages").size(), 2);
}

TEST_F(ChatPresenterTest, SendsReplaceOrFailTheirOwnRow)
{
    openWithPage();
    QJsonObject copy = message(20, me, 0, " hi ");
    const auto first = MessageModel::make(partner(), QStringLiteral(" hi "));
    copy.insert("sendDate", *first->localDateTime);
    // Held back for 100 ms, so the second send is answered before the first one fails.
    server.scriptNext("AddChat", { 400, {}, {}, 100 });
    presenter->sendMessage(first);
    EXPECT_EQ(presenter->messages().first()->messageStatus, MessageSendingStatus::inProgress);
    // One millisecond apart, so the two messages get different local stamps.
    clock.advance(1);
    const auto second = MessageModel::make(partner(), QStringLiteral("second"));
    copy.insert("sendDate", *second->localDateTime);
    server.scriptNext("AddChat", { 200, one(copy) });
    presenter->sendMessage(second);
    ASSERT_TRUE(waitFor([&] { return view->calls.size() == 4; }));
    // The second send takes row 0 and pushes the first down to row 1. The success then reloads row
    // 0 with id 20, and the failure reloads row 1, which has no id. Each reply must find its
    // message by more than its position at sending.
    EXPECT_EQ(view->calls,
        QStringList({ "insertSentMessage 0", "insertSentMessage 0", "reloadMessage 0 20",
            "reloadMessage 1 -1" }));
    EXPECT_EQ(first->messageStatus, MessageSendingStatus::failed);
    EXPECT_EQ(presenter->messages()[0]->id, 20);
    EXPECT_EQ(presenter->messages()[0]->messageStatus, MessageSendingStatus::sended);

    const QList<DevRequest> adds = server.requestsTo("/api/AddChat");
    ASSERT_EQ(adds.size(), 2);
    const QJsonObject body = QJsonDocument::fromJson(adds[0].body).object();
    // The text goes out as typed, with its spaces at both ends.
    EXPECT_EQ(body,
        (QJsonObject { { "PartnerIdentityId", "id-3" }, { "ReciverId", 3 }, { "tripId", trip },
            { "SendDate", *first->localDateTime }, { "Message", " hi " } }));
    EXPECT_TRUE(adds[0].header("tavro-key").isEmpty());

    // The older failed row is resent under the newer confirmed one; its stamp repeats.
    view->calls.clear();
    QJsonObject resent = message(21, me, *first->localDateTime, " hi ");
    server.scriptNext("AddChat", { 200, one(resent) });
    presenter->resendMessage(first);
    ASSERT_TRUE(waitFor([&] { return !view->calls.isEmpty(); }));
    // The row keeps its place at 1 and only gains its id.
    EXPECT_EQ(view->calls, QStringList({ "reloadMessage 1 21" }));
    const QList<DevRequest> again = server.requestsTo("/api/AddChat");
    // The resend carries the stamp of the first attempt, not the time of the retry.
    EXPECT_EQ(QJsonDocument::fromJson(again.last().body).object().value("SendDate").toInteger(),
        *first->localDateTime);
}

TEST_F(ChatPresenterTest, PollBringingOwnCopyBeforeSendReplyShowsItOnce)
{
    openWithPage();
    const auto mine = MessageModel::make(partner(), QStringLiteral("hello"));
    // The server's stamp need not match the local one: the send's reply names the copy by id.
    QJsonObject copy = message(30, me, *mine->localDateTime + 1, "hello");
    // Held for 400 ms, so the poll below brings message 30 before the send knows its id.
    server.scriptNext("AddChat", { 200, one(copy), {}, 400 });
    presenter->sendMessage(mine);
    server.scriptNext("getLastMessages", { 200, list({ message(31, 3, 777), copy }) });
    tick();
    // While the send is open, the poll's copy of 30 is held back and only the partner's 31 is
    // inserted. The -1 is the row still being sent.
    EXPECT_EQ(ids(), QList<qint64>({ 31, -1, 12, 11, 10 }));
    EXPECT_EQ(view->calls, QStringList({ "insertSentMessage 0", "insertMessages 1 top" }));
    view->calls.clear();
    ASSERT_TRUE(waitFor([&] { return !view->calls.isEmpty(); }));
    EXPECT_EQ(ids(), QList<qint64>({ 31, 30, 12, 11, 10 }));
    // The send's reply names id 30, so the existing row, now at 1, takes it and the held copy is
    // not added.
    EXPECT_EQ(view->calls, QStringList({ "reloadMessage 1 30" }));
    view->calls.clear();
    server.scriptNext("getLastMessages", { 200, list({ copy }) });
    // Polled once more, 30 is a known id and changes nothing.
    tick();
    EXPECT_EQ(ids(), QList<qint64>({ 31, 30, 12, 11, 10 }));
    EXPECT_TRUE(view->calls.isEmpty());
}

TEST_F(ChatPresenterTest, AnOwnCopyNoSendClaimsShowsOnceTheSendsHaveAnswered)
{
    openWithPage();
    const auto mine = MessageModel::make(partner(), QStringLiteral("hello"));
    // The send will fail after 400 ms, so no reply ever claims the own message that the poll
    // brings.
    server.scriptNext("AddChat", { 500, "{}", {}, 400 });
    presenter->sendMessage(mine);
    server.scriptNext("getLastMessages", { 200, list({ message(40, me, 5, "from the web") }) });
    tick();
    // Message 40 could be the stored copy of the open send, so it is not shown yet. Shown now, it
    // might appear beside its own pending row.
    EXPECT_EQ(ids(), QList<qint64>({ -1, 12, 11, 10 }));
    ASSERT_TRUE(waitFor([&] { return mine->messageStatus == MessageSendingStatus::failed; }));
    // After the failure nothing is left that could claim 40, so it gets a row of its own on top of
    // the failed one.
    ASSERT_TRUE(waitFor([&] { return presenter->messages().size() == 5; }));
    EXPECT_EQ(ids(), QList<qint64>({ 40, -1, 12, 11, 10 }));
}

TEST_F(ChatPresenterTest, AnOwnMessageHasOneRowWhateverOrderItsCopiesComeIn)
{
    // Sent into a chat not yet loaded: its stored copy comes with a poll and with the first
    // page, in either order, before the send's reply, which fails or names that copy.
    const struct {
        const char* name;
        bool pollFirst;
        bool sendFails;
        // A failed send keeps its own -1 row and the copy gets a second one: on top when a poll
        // brought it first, below when the page did. A successful send leaves the single row 50.
        QList<qint64> ids;
    } orders[] = {
        { "poll, page, failed send", true, true, { 50, -1, 12 } },
        { "page, poll, failed send", false, true, { -1, 50, 12 } },
        { "poll, page, send", true, false, { 50, 12 } },
        { "page, poll, send", false, false, { 50, 12 } },
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        // A new presenter for each case, so no rows or held copies carry over.
        open(partner());
        const auto mine = MessageModel::make(partner(), QStringLiteral("hello"));
        const QJsonObject copy = message(50, me, *mine->localDateTime, "hello");
        // One second leaves time for both fetches to finish before the send is answered.
        server.scriptNext("AddChat",
            order.sendFails ? DevReply { 500, "{}", {}, 1000 }
                            : DevReply { 200, one(copy), {}, 1000 });
        presenter->sendMessage(mine);
        const auto poll = [&] {
            server.scriptNext("getLastMessages", { 200, list({ copy }) });
            tick();
        };
        const auto page = [&] {
            server.scriptNext("GetOldChatMessages", { 200, list({ copy, message(12, 3, 1200) }) });
            presenter->loadFirstMessages();
            EXPECT_TRUE(waitFor([&] { return !presenter->isLoadingMore(); }));
            EXPECT_TRUE(settle());
        };
        if (order.pollFirst) {
            poll();
            page();
        } else {
            page();
            poll();
        }
        // Guards the premise of the case: had the send been answered already, the order under test
        // would not have occurred.
        ASSERT_TRUE(presenter->messages().contains(mine)
            && mine->messageStatus == MessageSendingStatus::inProgress)
            << "the send answered before the fetches";
        // Unlike settle(), this also waits for the delayed send reply.
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(ids(), order.ids);
    }
}

TEST_F(ChatPresenterTest, RepositoryRejectsRepliesOfNeitherForm)
{
    ChatRepositoryImpl repo;
    // Three wrong forms: an object without "model", a bare string, and a message whose id is text.
    // Each has to end in decodingError rather than in an empty list.
    QObject context;
    for (const QByteArray& body : { QByteArray("{\"other\":1}"), QByteArray("\"text\""),
             QByteArray("{\"model\":[{\"Id\":\"x\"}]}") }) {
        server.scriptNext("getLastMessages", { 200, body });
        std::optional<ChatRepository::MessagesResult> result;
        repo.getLastMessages(3, trip, 0, &context, [&](const auto& r) { result = r; });
        // The callback fills result later, so the loop waits for it before result goes out of
        // scope.
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        ASSERT_TRUE(std::holds_alternative<CustomAPIError>(*result)) << body.toStdString();
        EXPECT_EQ(std::get<CustomAPIError>(*result), CustomAPIError::decodingError);
    }
    // A bare array without the "model" wrapper is the second accepted form.
    server.scriptNext("getLastMessages", { 200, "[{\"Id\":4}]" });
    std::optional<ChatRepository::MessagesResult> bare;
    repo.getLastMessages(3, trip, 0, &context, [&](const auto& r) { bare = r; });
    ASSERT_TRUE(waitFor([&] { return bare.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<QList<MessageModel::Ref>>(*bare));
    EXPECT_EQ(std::get<QList<MessageModel::Ref>>(*bare).first()->id, 4);
}
