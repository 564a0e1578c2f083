#pragma once

#include "platform/KeychainStore.h"

#include <QHash>
#include <QMutex>

// In-memory keychain for unit tests.
class MemoryKeychain : public KeychainStore {
public:
    bool write(const KeychainItem& item) override;
    std::optional<KeychainItem> read(const QString& service, const QString& account) override;
    bool remove(const QString& service, const QString& account) override;

    bool failing = false; // every call fails, as a locked keychain would
    int count() const
    {
        QMutexLocker lock(&mutex);
        return static_cast<int>(items.size());
    }

private:
    mutable QMutex mutex; // the app writes some items from a background queue
    QHash<QString, KeychainItem> items;
};
