#pragma once

#include "platform/KeychainStore.h"

// KeychainStore over QtKeychain (the desktop's Secret Service). Each item is one
// QtKeychain entry named by service and account, holding data and generic attribute.
class SecretServiceKeychain : public KeychainStore {
public:
    bool write(const KeychainItem& item) override;
    std::optional<KeychainItem> read(const QString& service, const QString& account) override;
    bool remove(const QString& service, const QString& account) override;

private:
    void reportUnavailable(const QString& reason);
    bool reportedUnavailable = false;
};
