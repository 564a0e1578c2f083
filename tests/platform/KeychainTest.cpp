#include "platform/SecretServiceKeychain.h"
#include "tests/support/MemoryKeychain.h"

#include <gtest/gtest.h>

// Runs against the Secret Service of the private D-Bus session that the test
// command starts; without one the test is skipped rather than faked.
TEST(SecretServiceKeychain, WritesReadsAndDeletesTheTokenItem)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no D-Bus session";
    SecretServiceKeychain keychain;
    const KeychainItem item { QStringLiteral("Device_Id"), QStringLiteral("user_token"),
        QByteArray("secret-token\x01\xff", 14), QByteArray("generic") };
    ASSERT_TRUE(keychain.write(item));
    const auto back = keychain.read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->data, item.data);
    EXPECT_EQ(back->generic, item.generic);
    EXPECT_TRUE(keychain.remove(QStringLiteral("Device_Id"), QStringLiteral("user_token")));
    EXPECT_FALSE(
        keychain.read(QStringLiteral("Device_Id"), QStringLiteral("user_token")).has_value());
    // Deleting what is not there is not an error.
    EXPECT_TRUE(keychain.remove(QStringLiteral("Device_Id"), QStringLiteral("user_token")));
}

TEST(MemoryKeychain, FailingStoreReadsNothing)
{
    MemoryKeychain keychain;
    ASSERT_TRUE(keychain.write({ QStringLiteral("s"), QStringLiteral("a"), "d", {} }));
    keychain.failing = true;
    EXPECT_FALSE(keychain.read(QStringLiteral("s"), QStringLiteral("a")).has_value());
    EXPECT_FALSE(keychain.write({ QStringLiteral("s"), QStringLiteral("b"), "d", {} }));
}
