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
    first.reset();
    NotificationCenter::shared().post(QStringLiteral("n1"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    NotificationCenter::shared().removeObserver(&second, QStringLiteral("n1"));
    NotificationCenter::shared().post(QStringLiteral("n1"));
    NotificationCenter::shared().post(QStringLiteral("n2"));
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
            NotificationCenter::shared().removeObserver(&observer, QStringLiteral("once"));
        });
    QThreadPool::globalInstance()->start(
        [] { NotificationCenter::shared().post(QStringLiteral("once")); });
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(thread, QThread::currentThreadId());
    NotificationCenter::shared().post(QStringLiteral("once"));
    EXPECT_EQ(calls, 1);
}
