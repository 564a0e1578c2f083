/*
 * Exercises token and biometric storage through KeychainService while looking at the keyring
 * underneath. The fixture's in-memory keychain, or an ObservedKeychain put in its place with
 * setShared, receives what the service writes, so a test can compare the service's answer with the
 * stored item. Token saves may still be pending when save returns. The tests therefore call a load
 * or waitForSavedTokens before they inspect the keyring directly.
 */
#include "net/KeychainService.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>
#include <atomic>

class KeychainServiceTest : public NetTest { };

TEST_F(KeychainServiceTest, TokenItemRoundTrip)
{
    EXPECT_FALSE(KeychainService::load(QStringLiteral("user_token")));
    KeychainService::save(QStringLiteral("user_token"), QStringLiteral("first"));
    // A second save under the same account replaces the first, so the count below is 1 and not 2.
    // The Arabic text shows that the value is stored as UTF-8.
    KeychainService::save(QStringLiteral("user_token"), QStringLiteral("توكن second"));
    EXPECT_EQ(KeychainService::load(QStringLiteral("user_token")), QStringLiteral("توكن second"));
    EXPECT_EQ(keychain->count(), 1);
    const std::optional<KeychainItem> item
        = keychain->read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data, QStringLiteral("توكن second").toUtf8());

    KeychainService::delete_(QStringLiteral("user_token"));
    EXPECT_FALSE(KeychainService::load(QStringLiteral("user_token")));
    // There is nothing to remove for this account; the call only has to return.
    KeychainService::delete_(QStringLiteral("never_saved"));

    // In UTF-8 the byte c3 opens a two-byte sequence, and 28 cannot continue it. Such data must
    // read as no value rather than as damaged text.
    keychain->write({ QStringLiteral("Device_Id"), QStringLiteral("bad"), "\xc3\x28", {} });
    EXPECT_FALSE(KeychainService::load(QStringLiteral("bad")));
    // An empty stored value is still a value.
    KeychainService::save(QStringLiteral("empty"), QString());
    // The left side is an optional, so a missing item would not compare equal to the empty text.
    EXPECT_EQ(KeychainService::load(QStringLiteral("empty")), QString());
}

namespace {
// A keyring that counts its changes and may take its time over each, as one writing its
// file to a busy disk.
class ObservedKeychain : public MemoryKeychain {
public:
    // The delay applies to write and remove; read is not overridden and answers at once.
    explicit ObservedKeychain(int delayMs = 0)
        : delayMs(delayMs)
    {
    }
    // The sleep comes before the count and the store, so while it lasts neither the counter nor
    // the contents show the change.
    bool write(const KeychainItem& item) override
    {
        QThread::msleep(delayMs);
        ++writes;
        return MemoryKeychain::write(item);
    }
    bool remove(const QString& service, const QString& account) override
    {
        QThread::msleep(delayMs);
        ++removes;
        return MemoryKeychain::remove(service, account);
    }
    const int delayMs;
    // Atomic, so that the test can read the counters while a change runs on another thread.
    std::atomic_int writes = 0;
    std::atomic_int removes = 0;
};
} // namespace

// A save returns before the keyring has it; whatever comes after it still sees it.
TEST_F(KeychainServiceTest, WhatFollowsASaveSeesIt)
{
    // At 30 ms for each change, the calls below run while earlier saves may still be pending. A
    // load that looked only at the keyring could find nothing, or an older value.
    const auto slow = std::make_shared<ObservedKeychain>(30);
    KeychainStore::setShared(slow);
    const QString key = QStringLiteral("user_token");
    KeychainService::save(key, QStringLiteral("old"));
    KeychainService::save(key, QStringLiteral("new"));
    EXPECT_EQ(KeychainService::load(key), QStringLiteral("new"));
    KeychainService::save(key, QStringLiteral("newer"));
    EXPECT_EQ(KeychainService::loadUtf8(key), QByteArray("newer"));
    // A delete is not overtaken by the save before it.
    KeychainService::save(key, QStringLiteral("last"));
    // If this remove ran ahead of the pending write of "last", the item would come back
    // afterwards; the count of 0 after the wait rules that out.
    KeychainService::delete_(key);
    KeychainService::waitForSavedTokens();
    EXPECT_FALSE(slow->read(KeychainService::tokenService, key));
    EXPECT_EQ(slow->count(), 0);
    // A save made for one keychain is not written into the one that replaced it.
    KeychainService::save(key, QStringLiteral("first keychain"));
    // The keychain is swapped while the save may still be pending. A save belongs to the keychain
    // that was shared when it was made, so the value turns up in slow and the fixture's keychain
    // stays empty.
    KeychainStore::setShared(keychain);
    KeychainService::waitForSavedTokens();
    EXPECT_EQ(slow->read(KeychainService::tokenService, key)->data, QByteArray("first keychain"));
    EXPECT_FALSE(KeychainService::load(key));
}

// Saving the value the keychain already holds leaves the keyring alone; any other
// value, or an item that carries more than the value, is replaced.
TEST_F(KeychainServiceTest, SavingTheHeldValueWritesNothing)
{
    const auto counting = std::make_shared<ObservedKeychain>();
    KeychainStore::setShared(counting);
    const QString key = QStringLiteral("user_token");
    KeychainService::save(key, QStringLiteral("same"));
    KeychainService::save(key, QStringLiteral("same"));
    KeychainService::waitForSavedTokens();
    EXPECT_EQ(counting->writes, 1);
    // The first save costs one remove and one write. The second finds the same value held and adds
    // neither.
    EXPECT_EQ(counting->removes, 1);
    KeychainService::save(key, QStringLiteral("other"));
    EXPECT_EQ(KeychainService::load(key), QStringLiteral("other"));
    EXPECT_EQ(counting->writes, 2);
    // Written through the base class so that the counters stay as they are. The item now holds the
    // right data but also a generic part, so saving "other" again makes a third write and leaves
    // generic empty.
    counting->MemoryKeychain::write({ KeychainService::tokenService, key, "other", "extra" });
    KeychainService::save(key, QStringLiteral("other"));
    KeychainService::waitForSavedTokens();
    EXPECT_EQ(counting->writes, 3);
    EXPECT_TRUE(counting->read(KeychainService::tokenService, key)->generic.isEmpty());
    KeychainStore::setShared(keychain);
}

TEST_F(KeychainServiceTest, LockedKeychainReadsAsNothing)
{
    KeychainService::save(QStringLiteral("user_token"), QStringLiteral("t"));
    keychain->failing = true;
    // An unreadable keychain gives the same empty answer as a missing item, so a caller of load
    // cannot tell the two apart.
    EXPECT_FALSE(KeychainService::load(QStringLiteral("user_token")));
}

TEST_F(KeychainServiceTest, BiometricItemRoundTripAndErrors)
{
    // The callback has to run before loadBiometricCredentials returns, because it fills a local by
    // reference that is handed back right after. An empty result means that it was not called.
    auto load = [] {
        std::optional<KeychainService::BiometricResult> result;
        KeychainService::loadBiometricCredentials(
            [&](const KeychainService::BiometricResult& r) { result = r; });
        return result;
    };
    const auto missing = load();
    ASSERT_TRUE(missing);
    ASSERT_TRUE(std::holds_alternative<KeychainError>(*missing));
    EXPECT_EQ(std::get<KeychainError>(*missing).domain, QStringLiteral("KeychainErrorDomain"));
    EXPECT_EQ(std::get<KeychainError>(*missing).code, KeychainService::itemNotFoundStatus);

    KeychainService::saveBiometricCredentials(QStringLiteral("0501"), QStringLiteral("old"));
    KeychainService::saveBiometricCredentials(QStringLiteral("0502"), QStringLiteral("p@ss"));
    // A biometric save may land after the call returns, so the test polls until the second user
    // name appears; a single read could still find the first pair or nothing.
    ASSERT_TRUE(waitFor([&] {
        const auto r = load();
        return r && std::holds_alternative<BiometricCredentials>(*r)
            && std::get<BiometricCredentials>(*r).userName == QStringLiteral("0502");
    }));
    const auto credentials = std::get<BiometricCredentials>(*load());
    EXPECT_EQ(credentials.password, QStringLiteral("p@ss"));
    const auto item = keychain->read(QStringLiteral("BioAppService"), QStringLiteral("BioAccount"));
    ASSERT_TRUE(item);
    // The user name sits in the generic part and the password in the data of one item, so both are
    // replaced together.
    EXPECT_EQ(item->generic, QByteArray("0502"));
    EXPECT_EQ(item->data, QByteArray("p@ss"));

    // Logging out removes only the token; the biometric item stays.
    KeychainService::delete_(QStringLiteral("user_token"));
    EXPECT_TRUE(std::holds_alternative<BiometricCredentials>(*load()));

    // Found but unusable: the error carries code 0.
    keychain->write({ QStringLiteral("BioAppService"), QStringLiteral("BioAccount"), "pw", {} });
    // This item has a password but an empty generic part, and so no user name to hand back. That
    // is reported as an error of its own, not as a missing item.
    const auto unusable = load();
    ASSERT_TRUE(std::holds_alternative<KeychainError>(*unusable));
    EXPECT_EQ(std::get<KeychainError>(*unusable).code, 0);
}
