/*
 * Supports presenter tests that need no window. FakeChatView turns the presenter's calls into
 * strings, while ChatTest swaps the process-wide keychain and clock for test ones, so that neither
 * stored data nor the real time affects a result. TearDown undoes this, since that shared state
 * outlives a single test.
 */
#pragma once

#include "auth/core/AppUser.h"
#include "chat/core/ChatPresenter.h"
#include "chat/core/ChatRepositoryImpl.h"
#include "devserver/DevServer.h"
#include "platform/AppConfig.h"
#include "platform/KeychainStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

// The chat screen as the presenter sees it: every call written down in order.
class FakeChatView : public QObject, public ChatView {
public:
    // One string per call with its arguments, so comparing the list checks the order as well.
    QStringList calls;
    void reloadMessages() override { calls << "reloadMessages"; }
    void reloadMessage(const MessageModel::Ref& message, int index) override
    {
        // A message that has no id yet is written as -1, for example "reloadMessage 0 -1".
        calls << QStringLiteral("reloadMessage %1 %2").arg(index).arg(message->id.value_or(-1));
    }
    void insertMessages(int count, bool atTop) override
    {
        calls << QStringLiteral("insertMessages %1 %2").arg(count).arg(atTop ? "top" : "end");
    }
    void insertSentMessage(int index) override
    {
        calls << QStringLiteral("insertSentMessage %1").arg(index);
    }
    void showPagingLoader(bool show) override
    {
        // The flag is written as a number: 1 for show, 0 for hide.
        calls << QStringLiteral("showPagingLoader %1").arg(show);
    }
};

// A private session with a manual clock: user `me` signed in, the wall time fixed.
struct ChatTest : ::testing::Test {
    TestDefaults defaults;
    ManualClock clock;
    static constexpr qint64 me = 1;
    // Fixed in UTC, so results don't hang on the machine's time zone.
    const QDateTime wall = QDateTime(QDate(2026, 5, 3), QTime(9, 15, 30, 250), QTimeZone::utc());

    void SetUp() override
    {
        // The keychain is replaced before the reload, so the user is read from the memory store.
        KeychainStore::setShared(std::make_shared<MemoryKeychain>());
        AppUser::shared().reload();
        clock.installAsShared();
        clock.setCurrentDateTime(wall);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The user is cleared while the memory keychain is still installed, so the real one isn't
        // touched.
        AppUser::shared().setUserData(std::nullopt);
        AppUser::shared().reload();
        // The clock is a member and dies with the fixture, so the shared pointer must let go of it
        // first.
        Clock::setShared(nullptr);
        KeychainStore::setShared(nullptr);
    }
    // Passing nullopt signs in a user without an id.
    void setUser(std::optional<qint64> id)
    {
        UserModel user;
        user.id = id;
        AppUser::shared().setUserData(user);
    }
    static QJsonObject message(qint64 id, qint64 sender, std::optional<qint64> sendDate,
        const QString& text = QStringLiteral("x"))
    {
        QJsonObject o { { "Id", id }, { "SenderId", sender }, { "Message", text },
            { "CreationDate", "2026-05-03T09:00:00.123" }, { "TripId", 7 } };
        // Without a value the key is absent altogether, not null.
        if (sendDate)
            o.insert("sendDate", *sendDate);
        return o;
    }
};
