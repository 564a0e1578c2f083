/*
 * Puts up the whole app shell for chat screen tests and gives them short ways to open a
 * conversation, wait and look at rows. SetUp replaces the audio backend and signs the user in
 * before the window is shown; open() then has to run before table(), cell() or poll() are of use.
 * Waiting means counting requests at the server and then letting the replies settle.
 */
#pragma once

#include "tests/chat/AudioTestSupport.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/Screens.h"
#include "auth/core/UserModel.h"
#include "chat/ChatScreens.h"
#include "chat/ChatVC.h"
#include "chat/IncomingMessageTableViewCell.h"
#include "chat/MessagesTableView.h"
#include "chat/RecordSendUploadView.h"
#include "platform/uikit/NavigationController.h"
#include "ui/BannerQueue.h"

#include <QTest>

// The whole shell with a visible window, user 1 signed in, and the chat of the seeded
// started carpool 1004 with its captain, user 2; audio on test backends.
struct ChatScreenTest : AppDelegateFixture {
    // Not owned: the audio manager holds the backend, and this pointer is dead once TearDown
    // installs another one.
    TestAudioBackend* audio = nullptr;
    // Turns null by itself when the screen is destroyed.
    QPointer<ChatVC> screen;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        ChatScreens::install();
        auto made = std::make_unique<TestAudioBackend>();
        // Taken before the move below, which empties the unique_ptr.
        audio = made.get();
        AudioManager::shared().setBackend(std::move(made));
        TestSession::signIn(server, 1, UserType::passenger);
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        if (delegate->window)
            delegate->window->setRootViewController(nullptr);
        // Objects released with deleteLater() would otherwise wait for an event loop; this
        // destroys them while the test backend is still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AudioManager::shared().setDelegate(nullptr, nullptr);
        AudioManager::shared().setBackend(std::make_unique<FileAudioBackend>());
        AppDelegateFixture::TearDown();
    }
    // Another trip gives a different conversation with the same partner, as with 1001 for an empty
    // one.
    static ChatPartner captain(qint64 trip = 1004)
    {
        ChatPartner p;
        p.reciverId = 2;
        p.tripId = trip;
        p.partnerName = QStringLiteral("Fahad Al-Qahtani");
        p.partnerIdentityId = QStringLiteral("ID-2");
        return p;
    }
    // Opens the chat and waits for its first page.
    void open(const ChatPartner& partner = captain())
    {
        ViewController* made = Screens::chat.chat(partner);
        screen = qobject_cast<ChatVC*>(made);
        ASSERT_TRUE(screen);
        delegate->window->setRootViewController(new NavigationController(made));
        ASSERT_TRUE(waitForRequests("GetOldChatMessages"));
    }
    // Counts all requests to the route since the last clearing, not just new ones. A request seen
    // at the server isn't yet answered on screen, hence settle() before returning; false means 5
    // seconds passed without enough of them.
    bool waitForRequests(const QString& route, int count = 1)
    {
        const QString path = QStringLiteral("/api/") + route;
        const bool arrived
            = QTest::qWaitFor([&] { return server.requestsTo(path).size() >= count; }, 5000);
        settle();
        return arrived;
    }
    // Lets the replies to what was sent arrive and be shown.
    void settle()
    {
        // Replies scripted with a delay are left pending, so a test can look at the state before
        // they arrive.
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }
    int requests(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
    MessagesTableView* table() const { return screen->messagesTableView(); }
    SendingMessageTableViewCell* cell(int row) const { return table()->cellAt(row); }
    // One poll tick and its reply.
    void poll()
    {
        // Earlier polls stay in the count, so the wait is for one more: with 2 seen before, it
        // waits for 3.
        const int before = requests("getLastMessages");
        clock.advance(ChatPresenter::pollInterval);
        waitForRequests("getLastMessages", before + 1);
    }
};
