#include "platform/SecretServiceKeychain.h"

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

// The token and the biometric credentials live side by side: one item never
// answers for, or deletes, another service's or account's item.
TEST(SecretServiceKeychain, ItemsAreKeptApartByServiceAndAccount)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no D-Bus session";
    SecretServiceKeychain keychain;
    const KeychainItem token { QStringLiteral("Device_Id"), QStringLiteral("user_token"),
        QByteArray("token"), {} };
    const KeychainItem bio { QStringLiteral("BioAppService"), QStringLiteral("BioAccount"),
        QByteArray("0501234567:pw"), QByteArray("0501234567") };
    ASSERT_TRUE(keychain.write(token));
    ASSERT_TRUE(keychain.write(bio));
    EXPECT_FALSE(keychain.read(QStringLiteral("Device_Id"), QStringLiteral("BioAccount")));
    EXPECT_FALSE(keychain.read(QStringLiteral("BioAppService"), QStringLiteral("user_token")));

    // Writing again replaces the item's data instead of adding a second item.
    const KeychainItem newer { token.service, token.account, QByteArray("token-2"), {} };
    ASSERT_TRUE(keychain.write(newer));
    EXPECT_EQ(keychain.read(token.service, token.account)->data, QByteArray("token-2"));

    ASSERT_TRUE(keychain.remove(token.service, token.account));
    const auto left = keychain.read(bio.service, bio.account);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->data, bio.data);
    EXPECT_EQ(left->generic, bio.generic);
    EXPECT_TRUE(keychain.remove(bio.service, bio.account));
}
