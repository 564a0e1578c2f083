// The Secret Service keychain against the private D-Bus session and keyring that the
// test command starts; without one these are skipped rather than faked.
#include "platform/SecretServiceKeychain.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent>
#include <gtest/gtest.h>

namespace {

class SecretServiceKeychainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no D-Bus session";
    }
    void TearDown() override { keychain.remove(service, account); }

    SecretServiceKeychain keychain;
    // An account of this test's own, so that parallel tests sharing the keyring never meet.
    const QString service = QStringLiteral("Device_Id");
    const QString account
        = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
};

// A keychain call must not run the caller's other events: the app's sockets, replies and
// timers would otherwise run inside a half-done read.
TEST_F(SecretServiceKeychainTest, CallsRunNoOtherEventOfTheCallersThread)
{
    bool ran = false;
    QTimer::singleShot(0, qApp, [&] { ran = true; });
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(keychain.write({ service, account, "token", {} }));
    EXPECT_TRUE(keychain.read(service, account).has_value());
    EXPECT_TRUE(keychain.remove(service, account));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(waitFor([&] { return ran; }));
}

TEST_F(SecretServiceKeychainTest, ReadsFromAPoolThreadWhileTheMainThreadReads)
{
    ASSERT_TRUE(keychain.write({ service, account, "token", {} }));
    QFuture<int> pool = QtConcurrent::run([this] {
        int found = 0;
        for (int i = 0; i < 20; ++i)
            found += keychain.read(service, account).has_value() ? 1 : 0;
        return found;
    });
    int found = 0;
    for (int i = 0; i < 20; ++i)
        found += keychain.read(service, account).has_value() ? 1 : 0;
    pool.waitForFinished();
    EXPECT_EQ(found, 20);
    EXPECT_EQ(pool.result(), 20);
}

// Items stored by earlier versions of the app keep their layout and still read.
TEST_F(SecretServiceKeychainTest, ReadsAnItemInTheLayoutEarlierVersionsStored)
{
    QProcess store;
    store.start(QStringLiteral("secret-tool"),
        { QStringLiteral("store"), QStringLiteral("--label=Device_Id"), QStringLiteral("user"),
            account, QStringLiteral("server"), service, QStringLiteral("type"),
            QStringLiteral("base64") });
    if (!store.waitForStarted(5000))
        GTEST_SKIP() << "secret-tool is not installed";
    store.write(QByteArray(R"({"data":"c2VjcmV0","generic":"Z2Vu"})").toBase64());
    store.closeWriteChannel();
    ASSERT_TRUE(store.waitForFinished(10000));
    ASSERT_EQ(store.exitCode(), 0) << store.readAllStandardError().toStdString();

    const auto item = keychain.read(service, account);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->data, QByteArray("secret"));
    EXPECT_EQ(item->generic, QByteArray("gen"));
}

} // namespace
