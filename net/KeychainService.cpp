#include "net/KeychainService.h"

#include <cstring>

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include "platform/KeychainStore.h"

#include <QStringDecoder>
#include <algorithm>

namespace {
std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void replace(KeychainStore& store, const KeychainItem& item)
{
    store.remove(item.service, item.account);
    store.write(item);
}

void replace(const KeychainItem& item)
{
    replace(KeychainStore::shared(), item);
}

// Keychain writes leave the caller's thread but keep their order: a later save must
// never be overtaken by an earlier one.
QThreadPool& keychainQueue()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// Token saves handed to the queue and not finished yet.
struct PendingSaves {
    QMutex mutex;
    QWaitCondition finished;
    int count = 0;
};

PendingSaves& pendingSaves()
{
    static PendingSaves pending;
    return pending;
}

} // namespace

// A read or a delete of a token comes after every save made before it.
void KeychainService::waitForSavedTokens()
{
    PendingSaves& pending = pendingSaves();
    QMutexLocker lock(&pending.mutex);
    while (pending.count > 0)
        pending.finished.wait(&pending.mutex);
}

void KeychainService::save(const QString& key, const QString& value)
{
    // The keyring writes its file for the delete and again for the add: both run on the
    // keychain's queue while the caller goes on, and the next read waits for them.
    PendingSaves& pending = pendingSaves();
    {
        QMutexLocker lock(&pending.mutex);
        ++pending.count;
    }
    keychainQueue().start(
        [store = KeychainStore::sharedHandle(),
            item = KeychainItem { tokenService, key, value.toUtf8(), {} }]() mutable {
            // A signed-in launch saves the token the keychain already holds: the
            // keyring is read instead of written twice (delete and add) to a busy disk.
            std::optional<KeychainItem> held = store->read(item.service, item.account);
            if (!held || held->data != item.data || !held->generic.isEmpty())
                replace(*store, item);
            if (held)
                held->data.fill('\0');
            item.data.fill('\0');
            PendingSaves& pending = pendingSaves();
            QMutexLocker lock(&pending.mutex);
            if (--pending.count == 0)
                pending.finished.wakeAll();
        });
}

void KeychainService::prepare()
{
    keychainQueue().start([store = KeychainStore::sharedHandle()] {
        std::optional<KeychainItem> item = store->read(tokenService, userTokenKey);
        if (item)
            item->data.fill('\0');
    });
}

std::optional<QString> KeychainService::load(const QString& key)
{
    waitForSavedTokens();
    const std::optional<KeychainItem> item = KeychainStore::shared().read(tokenService, key);
    if (!item)
        return std::nullopt;
    return utf8(item->data);
}

namespace {
// Eight bytes at a time: a token is read for every request.
bool isAscii(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    }
    return true;
}
} // namespace

std::optional<QByteArray> KeychainService::loadUtf8(const QString& key)
{
    waitForSavedTokens();
    const std::optional<KeychainItem> item = KeychainStore::shared().read(tokenService, key);
    if (!item)
        return std::nullopt;
    if (isAscii(item->data))
        return item->data;
    const std::optional<QString> text = utf8(item->data);
    return text ? std::optional<QByteArray>(text->toUtf8()) : std::nullopt;
}

void KeychainService::delete_(const QString& key)
{
    waitForSavedTokens();
    KeychainStore::shared().remove(tokenService, key);
}

void KeychainService::saveBiometricCredentials(const QString& userName, const QString& password)
{
    keychainQueue().start([userName, password] {
        replace(KeychainItem {
            biometricService, biometricAccount, password.toUtf8(), userName.toUtf8() });
    });
}

void KeychainService::deleteBiometricCredentials()
{
    keychainQueue().start(
        [] { KeychainStore::shared().remove(biometricService, biometricAccount); });
}

void KeychainService::loadBiometricCredentials(
    const std::function<void(const BiometricResult&)>& completion)
{
    const std::optional<KeychainItem> item
        = KeychainStore::shared().read(biometricService, biometricAccount);
    if (!item) {
        completion(KeychainError { QStringLiteral("KeychainErrorDomain"), itemNotFoundStatus,
            QStringLiteral("The specified item could not be found in the keychain.") });
        return;
    }
    const std::optional<QString> password = item->data.isNull() ? std::nullopt : utf8(item->data);
    const std::optional<QString> userName
        = item->generic.isNull() ? std::nullopt : utf8(item->generic);
    if (!password || !userName) {
        completion(KeychainError { QStringLiteral("KeychainErrorDomain"), 0, {} });
        return;
    }
    completion(BiometricCredentials { *userName, *password });
}
