/*
 * Passes keychain calls on to the store of a plugin, which store() asks for anew on each call.
 * Without it, write and remove return false and read returns no item.
 */
#include "platform/SecretServiceKeychain.h"

#include "platform/PluginLoader.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSecretService, "tavro.keychain")

KeychainStore* SecretServiceKeychain::store()
{
    KeychainStore* loaded = PluginLoader::load<KeychainStore>(pluginName);
    // exchange returns the previous value, so even with several threads failing at once just one
    // logs the warning.
    if (!loaded && !reportedUnavailable.exchange(true))
        qCWarning(lcSecretService).noquote()
            << "Keychain unavailable, stored credentials cannot be read: no Secret Service plugin";
    return loaded;
}

bool SecretServiceKeychain::write(const KeychainItem& item)
{
    KeychainStore* keychain = store();
    return keychain && keychain->write(item);
}

std::optional<KeychainItem> SecretServiceKeychain::read(
    const QString& service, const QString& account)
{
    KeychainStore* keychain = store();
    return keychain ? keychain->read(service, account) : std::nullopt;
}

bool SecretServiceKeychain::remove(const QString& service, const QString& account)
{
    KeychainStore* keychain = store();
    return keychain && keychain->remove(service, account);
}
