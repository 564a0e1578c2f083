#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class UserDefaults;

// Copies of "GetAll" replies in the defaults, served again when the network is
// down. An entry is the reply's JSON text under the request's cache key; the
// defaults key "apisKey" lists the stored keys, each once.
class CacheHelper {
public:
    static CacheHelper& shared();
    CacheHelper();

    // The defaults key of the key list.
    const QString apisKey = QStringLiteral("apisKey");

    // Only a GET has a key: the URL's path as written, plus "?" and the query as it
    // stands when the URL has one. Scheme and host are not part of it.
    static std::optional<QString> cacheKey(const QByteArray& method, const QUrl& url);

    // Stores reply under the request's key; a request without a key stores nothing.
    void save(const QByteArray& method, const QUrl& url, const QJsonValue& reply);
    // The stored reply of the request's key.
    std::optional<QJsonValue> load(const QByteArray& method, const QUrl& url) const;
    // Adds key to the list unless it is listed already, and stores the list.
    void addKey(const QString& key);
    // Reloads the in-memory list from the defaults (empty when none is stored, kept
    // as is when the stored value is not a list of texts) and returns it.
    const QStringList& keys();
    // Removes every stored reply but the server metadata reply.
    void clearAll();

    const QStringList& apisKeysList() const { return keyList; }

private:
    // Read at each use, so that a replaced standard store (tests) takes effect.
    static UserDefaults& userDefaults();

    QStringList keyList;
};
