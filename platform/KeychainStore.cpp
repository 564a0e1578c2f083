/*
 * Holds the process-wide keychain store, made on first use unless setShared has installed one.
 */
#include "platform/KeychainStore.h"

#include "platform/SecretServiceKeychain.h"

namespace {
std::shared_ptr<KeychainStore>& sharedStore()
{
    static std::shared_ptr<KeychainStore> store;
    return store;
}
} // namespace

KeychainStore& KeychainStore::shared()
{
    // The reference does not keep the store alive across a setShared; sharedHandle does.
    return *sharedHandle();
}

std::shared_ptr<KeychainStore> KeychainStore::sharedHandle()
{
    auto& store = sharedStore();
    if (!store)
        store = std::make_shared<SecretServiceKeychain>();
    return store;
}

void KeychainStore::setShared(std::shared_ptr<KeychainStore> store)
{
    sharedStore() = std::move(store);
}
