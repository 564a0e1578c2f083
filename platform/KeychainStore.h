#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <memory>
#include <optional>

// One generic-password item of the keychain.
struct KeychainItem {
    QString service;
    QString account;
    QByteArray data;
    QByteArray generic;
};

// The keychain behind a narrow, synchronous interface. The app uses the Secret
// Service backend; unit tests use an in-memory store. There is never a clear-text
// fallback.
class KeychainStore {
public:
    virtual ~KeychainStore() = default;
    virtual bool write(const KeychainItem& item) = 0;
    virtual std::optional<KeychainItem> read(const QString& service, const QString& account) = 0;
    virtual bool remove(const QString& service, const QString& account) = 0;

    static KeychainStore& shared();
    // The same store, kept alive by the holder (work queued for it outlives a swap).
    static std::shared_ptr<KeychainStore> sharedHandle();
    static void setShared(std::shared_ptr<KeychainStore> store);
};

// The Secret Service plugin's instance is a KeychainStore.
#define KeychainStore_iid "com.tavro.KeychainStore/1.0"
Q_DECLARE_INTERFACE(KeychainStore, KeychainStore_iid)
