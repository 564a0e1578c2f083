// The trip chat when it is long: the chat screen in its window against the in-process
// local server, its presenter polling on the app's clock. Ours is one poll bringing
// 10 new messages into a chat that holds 5,000 (the request, the decode, the merge and
// the rows in view); the floor is the same poll into a chat of 50.
#include "BenchWait.h"
#include "GoalReport.h"
#include "chat/ChatScreens.h"
#include "chat/ChatVC.h"
#include "chat/MessagesTableView.h"
#include "chat/core/ChatPresenter.h"
#include "devserver/DevChat.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/RideScreenFixture.h"

#include <QElapsedTimer>

namespace {
constexpr int longChat = 5000;
constexpr int shortChat = 50;
constexpr int perPoll = 10;

struct LongChats : RideScreenFixture {
    void TestBody() override { }

    struct Chat {
        qint64 tripId = 0;
        qint64 captainId = 0;
        QPointer<ChatVC> screen;
        std::unique_ptr<Window> window;
    };

    // A ride the server's captain took, with count messages between the two.
    bool makeChat(Chat& chat, int count)
    {
        chat.tripId = postOffer();
        if (chat.tripId == 0 || !server.rides().accept(chat.tripId))
            return false;
        chat.captainId = DevTrips::captainId(*server.state().trips.trip(chat.tripId));
        for (int i = 0; i < count; ++i)
            post(chat, i);
        return chat.captainId != 0;
    }

    void post(Chat& chat, int i)
    {
        const bool mine = i % 3 == 0;
        server.state().chat.post(chat.tripId, mine ? 1 : chat.captainId, mine ? chat.captainId : 1,
            QStringLiteral("Message %1 on the way to Olaya").arg(i), 1'700'000'000'000 + i);
    }

    // The chat open in a window of its own, every message loaded.
    bool open(Chat& chat, int count)
    {
        ChatPartner partner;
        partner.reciverId = chat.captainId;
        partner.tripId = chat.tripId;
        partner.partnerName = QStringLiteral("Fahad Al-Qahtani");
        chat.screen = qobject_cast<ChatVC*>(Screens::chat.chat(partner));
        if (!chat.screen)
            return false;
        chat.window = std::make_unique<Window>();
        chat.window->setRootViewController(new NavigationController(chat.screen));
        chat.window->makeKeyAndVisible();
        ChatPresenter* presenter = chat.screen->presenter();
        if (!BenchWait::until([&] { return !presenter->messages().isEmpty(); }, 5000))
            return false;
        while (presenter->messages().size() < count) {
            const qsizetype before = presenter->messages().size();
            BenchWait::until([&] { return !presenter->isLoadingMore(); }, 5000);
            presenter->loadMoreMessages();
            if (!BenchWait::until([&] { return presenter->messages().size() > before; }, 5000))
                return false;
        }
        settle();
        return true;
    }
};

QList<GoalRow> measureChat()
{
    GoalRow row {
        QStringLiteral("the chat at %1 messages, a poll of %2").arg(longChat).arg(perPoll),
        QStringLiteral("us"), 0, 0, 1.2
    };
    LongChats chats;
    chats.SetUp();
    ChatScreens::install();
    chats.storeSession(1, UserType::passenger);
    LongChats::Chat big, small;
    if (!chats.makeChat(big, longChat) || !chats.makeChat(small, shortChat)
        || !chats.open(big, longChat) || !chats.open(small, shortChat)) {
        row.failed = true;
        row.note = QStringLiteral("the chats could not be opened");
        chats.TearDown();
        return { row };
    }
    // Each poll tick asks both chats; only the measured one has news.
    const auto poll = [&](LongChats::Chat& chat, int& posted) {
        ChatPresenter* presenter = chat.screen->presenter();
        // The other chat's poll of the last tick may still be out: a tick skips a chat
        // whose request runs, so both are let finish first.
        BenchWait::until(
            [&] {
                return !big.screen->presenter()->isLoadingMore()
                    && !small.screen->presenter()->isLoadingMore();
            },
            5000);
        const qsizetype before = presenter->messages().size();
        for (int i = 0; i < perPoll; ++i)
            chats.post(chat, posted++);
        QElapsedTimer timer;
        timer.start();
        chats.clock.advance(ChatPresenter::pollInterval);
        // The poll ends with the new rows in the table, not with the presenter's list.
        MessagesTableView* table = chat.screen->messagesTableView();
        if (!BenchWait::until(
                [&] {
                    return presenter->messages().size() >= before + perPoll
                        && table->rowCount() >= before + perPoll;
                },
                5000))
            return 0.0;
        chat.screen->messagesTableView()->viewport()->repaint();
        return double(timer.nsecsElapsed()) / 1000.0;
    };
    int bigPosted = longChat;
    int smallPosted = shortChat;
    const int pairs = GoalReport::pairs(15);
    QList<double> ours, floor;
    for (int i = 0; i < pairs; ++i) {
        const double f = poll(small, smallPosted);
        const double o = poll(big, bigPosted);
        if (f == 0 || o == 0) {
            row.failed = true;
            break;
        }
        floor << f;
        ours << o;
    }
    row.ours = GoalReport::median(ours);
    row.floor = GoalReport::median(floor);
    row.note = QStringLiteral("floor: the same poll into a chat of %1; medians of %2 pairs")
                   .arg(shortChat)
                   .arg(pairs);
    big.window.reset();
    small.window.reset();
    chats.TearDown();
    return { row };
}

const int registered = GoalReport::add("9 chat", measureChat);
} // namespace
