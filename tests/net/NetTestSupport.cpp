/*
 * Prepares and clears the process-wide state that the net tests use: the shared keychain, the
 * network hooks and InvalidKeyStep. SetUp installs fresh ones before a test and TearDown replaces
 * them, so that one test does not see what another left. The server is made on first use and lives
 * until TearDown.
 */
#include "tests/net/NetTestSupport.h"

#include "net/InvalidKeyStep.h"
#include "net/KeychainService.h"
#include "platform/KeychainStore.h"

std::optional<TestRecord> TestRecord::fromJson(const QJsonValue& v)
{
    JsonReader r = JsonReader::of(v);
    TestRecord t { r.integer64(QStringLiteral("Id")), r.string(QStringLiteral("Name")) };
    if (!r.ok())
        return std::nullopt;
    return t;
}

QJsonObject TestRecord::toJson() const
{
    return JsonWriter().put(QStringLiteral("Id"), id).put(QStringLiteral("Name"), name).result();
}

void NetTest::SetUp()
{
    keychain = std::make_shared<MemoryKeychain>();
    KeychainStore::setShared(keychain);
    log = std::make_shared<HookLog>();
    NetHooks hooks;
    auto shared = log;
    hooks.sessionTimeout = [shared] { ++shared->sessionTimeouts; };
    hooks.refreshRequestKey = [shared] { ++shared->keyRefreshes; };
    hooks.requestKeyValue = [shared] { return shared->requestKey; };
    // Reads origin at each call, so a later change by server or setOrigin takes effect. It
    // captures the fixture itself, which is why TearDown must replace the hooks before the fixture
    // goes away.
    hooks.apiOrigin = [this] { return origin; };
    NetHooks::install(hooks);
    InvalidKeyStep::reset();
}

void NetTest::TearDown()
{
    NetHooks::install({});
    InvalidKeyStep::reset();
    KeychainStore::setShared(std::make_shared<MemoryKeychain>());
    devServer.reset();
}

DevServer& NetTest::server()
{
    // Only the first call sets origin. A test that wants another address calls setOrigin
    // afterwards, and later calls here leave that value alone.
    if (!devServer) {
        devServer = std::make_unique<DevServer>();
        EXPECT_TRUE(devServer->start(0));
        origin = devServer->origin();
    }
    return *devServer;
}

void NetTest::setOrigin(const QString& value)
{
    origin = value;
}

void NetTest::setToken(const std::optional<QString>& token)
{
    if (token)
        KeychainService::save(KeychainService::userTokenKey, *token);
    else
        KeychainService::delete_(KeychainService::userTokenKey);
}
