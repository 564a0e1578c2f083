#pragma once

#include "platform/KeychainStore.h"

#include <QObject>
#include <atomic>

// KeychainStore over the desktop's Secret Service, through libsecret's blocking calls.
// Each item is one Secret Service item named by service and account, holding data and
// generic attribute. A call returns only when the Secret Service has answered and runs
// no event of the caller's thread meanwhile; calls may come from any thread.
class SecretServicePlugin : public QObject, public KeychainStore {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KeychainStore_iid)
    Q_INTERFACES(KeychainStore)
public:
    bool write(const KeychainItem& item) override;
    std::optional<KeychainItem> read(const QString& service, const QString& account) override;
    bool remove(const QString& service, const QString& account) override;

private:
    void reportUnavailable(const QString& reason);
    std::atomic_bool reportedUnavailable = false;
};
