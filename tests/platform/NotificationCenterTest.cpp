/*
 * Exercises registration, posting and removal on the shared NotificationCenter. A post on the main
 * thread runs the handlers before it returns, while one from a pool thread reaches them on the
 * main thread through the event loop. Entries end by removal or with their observer object. The
 * center is shared by all the tests, so each one clears its observers before its locals go.
 */
#include "platform/NotificationCenter.h"
#include "tests/support/TestEnvironment.h"

#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

TEST(NotificationCenter, DeliversSynchronouslyWithObjectAndInfo)
{
    QObject observer;
    QVariant got;
    QVariantMap info;
    NotificationCenter::shared().addObserver(
        &observer, QStringLiteral("updateWallet"), [&](const Notification& n) {
            got = n.object;
            info = n.userInfo;
        });
    NotificationCenter::shared().post(
        QStringLiteral("updateWallet"), 42, { { QStringLiteral("k"), QStringLiteral("v") } });
    // Checked straight after the post, with no event loop run in between, which is what proves the
    // delivery synchronous.
    EXPECT_EQ(got.toInt(), 42);
    EXPECT_EQ(info.value(QStringLiteral("k")).toString(), QStringLiteral("v"));
    NotificationCenter::shared().removeObserver(&observer);
}

TEST(NotificationCenter, ObserverGoneWithItsObjectAndRemovableByName)
{
    int a = 0, b = 0;
    auto first = std::make_unique<QObject>();
    QObject second;
    NotificationCenter::shared().addObserver(
        first.get(), QStringLiteral("n1"), [&](const Notification&) { ++a; });
    NotificationCenter::shared().addObserver(
        &second, QStringLiteral("n1"), [&](const Notification&) { ++b; });
    NotificationCenter::shared().addObserver(
        &second, QStringLiteral("n2"), [&](const Notification&) { ++b; });
    // Destroyed without removeObserver, so its entry for n1 must go with it: the post below leaves
    // a at 0 and raises only b.
    first.reset();
    NotificationCenter::shared().post(QStringLiteral("n1"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    NotificationCenter::shared().removeObserver(&second, QStringLiteral("n1"));
    NotificationCenter::shared().post(QStringLiteral("n1"));
    NotificationCenter::shared().post(QStringLiteral("n2"));
    // The n1 post finds nobody and n2 adds one, so b goes from 1 to 2; removal by name spares the
    // observer's other entries.
    EXPECT_EQ(b, 2);
    NotificationCenter::shared().removeObserver(&second);
    EXPECT_EQ(NotificationCenter::shared().observerCount(QStringLiteral("n2")), 0);
}

TEST(NotificationCenter, HandlerMayRemoveItselfAndPostsFromPoolReachMainThread)
{
    QObject observer;
    int calls = 0;
    Qt::HANDLE thread = nullptr;
    NotificationCenter::shared().addObserver(
        &observer, QStringLiteral("once"), [&](const Notification&) {
            ++calls;
            thread = QThread::currentThreadId();
            // Removes the entry whose handler is running, so the center must bear a change to its
            // observers during delivery.
            NotificationCenter::shared().removeObserver(&observer, QStringLiteral("once"));
        });
    QThreadPool::globalInstance()->start(
        [] { NotificationCenter::shared().post(QStringLiteral("once")); });
    // Waiting runs the main event loop, which the post from the pool needs in order to arrive.
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(thread, QThread::currentThreadId());
    NotificationCenter::shared().post(QStringLiteral("once"));
    EXPECT_EQ(calls, 1);
}

namespace {
// The message handler is a plain function and finds its list here; while this is null it drops
// what it gets.
QStringList* capturedWarnings = nullptr;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && capturedWarnings)
        capturedWarnings->append(message);
}
} // namespace

TEST(NotificationCenter, ClosedObserverIsReleasedWithoutAQtWarning)
{
    QStringList warnings;
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(&captureWarning);

    auto payload = std::make_shared<int>(0);
    const std::weak_ptr<int> held = payload;
    auto screen = std::make_unique<QObject>();
    for (const char* name : { "w1", "w2" }) {
        NotificationCenter::shared().addObserver(screen.get(), QString::fromLatin1(name),
            [payload](const Notification&) { ++*payload; });
    }
    // From here only the two registered handlers own the payload, so the weak pointer expires only
    // when both have been released.
    payload.reset();
    NotificationCenter::shared().post(QStringLiteral("w1"));
    ASSERT_FALSE(held.expired());
    // Both handlers share one counter, but only w1 was posted, so it stands at 1.
    EXPECT_EQ(*held.lock(), 1);

    // Its end drops every entry, handlers and what they hold included.
    screen.reset();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(NotificationCenter::shared().observerCount(QStringLiteral("w2")), 0);

    // Removed by hand, an observer's later end has nothing left to drop and must not
    // take a newcomer's entries with it.
    auto closed = std::make_unique<QObject>();
    QObject stays;
    int calls = 0;
    NotificationCenter::shared().addObserver(
        closed.get(), QStringLiteral("w3"), [&](const Notification&) { ++calls; });
    NotificationCenter::shared().addObserver(
        &stays, QStringLiteral("w3"), [&](const Notification&) { ++calls; });
    NotificationCenter::shared().removeObserver(closed.get());
    // The entry is already gone, so this must leave that of stays alone; the post then counts 1,
    // from stays.
    closed.reset();
    NotificationCenter::shared().post(QStringLiteral("w3"));
    EXPECT_EQ(calls, 1);
    NotificationCenter::shared().removeObserver(&stays);

    // Restored before the list goes out of scope, so no later message is written to it.
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}
