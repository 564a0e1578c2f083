#pragma once

#include "platform/KeychainStore.h"

#include <QHash>

// In-memory keychain for unit tests.
class MemoryKeychain : public KeychainStore {
public:
    bool write(const KeychainItem& item) override;
    std::optional<KeychainItem> read(const QString& service, const QString& account) override;
    bool remove(const QString& service, const QString& account) override;

    bool failing = false; // every call fails, as a locked keychain would
    int count() const { return static_cast<int>(items.size()); }

private:
    QHash<QString, KeychainItem> items;
};
