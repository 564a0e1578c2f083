#pragma once

#include "platform/KeychainStore.h"

#include <atomic>

// KeychainStore over the desktop's Secret Service, whose plugin is loaded on the first
// keychain call. A call returns only when the Secret Service has answered and runs no
// event of the caller's thread meanwhile, so nothing else of the app can run inside a
// keychain call; calls may come from any thread. Without the plugin nothing is stored
// and nothing is read.
class SecretServiceKeychain : public KeychainStore {
public:
    static inline const QString pluginName = QStringLiteral("tavro_secretservice");

    bool write(const KeychainItem& item) override;
    std::optional<KeychainItem> read(const QString& service, const QString& account) override;
    bool remove(const QString& service, const QString& account) override;

private:
    KeychainStore* store();
    std::atomic_bool reportedUnavailable = false;
};
