#include "net/CacheHelper.h"

#include "net/APIConstants.h"
#include "net/ReplyHandling.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

CacheHelper& CacheHelper::shared()
{
    static CacheHelper* instance = new CacheHelper;
    return *instance;
}

CacheHelper::CacheHelper() = default;

namespace {
// Any JSON value as compact text, scalars and null included.
QByteArray jsonText(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const QJsonValue scalar = value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
    const QByteArray list = QJsonDocument(QJsonArray { scalar }).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}
} // namespace

UserDefaults& CacheHelper::userDefaults()
{
    return UserDefaults::standard();
}

std::optional<QString> CacheHelper::cacheKey(const QByteArray& method, const QUrl& url)
{
    if (method != "GET" || !url.isValid())
        return std::nullopt;
    QString key = url.path(QUrl::FullyEncoded);
    if (url.hasQuery())
        key += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return key;
}

void CacheHelper::save(const QByteArray& method, const QUrl& url, const QJsonValue& reply)
{
    const std::optional<QString> key = cacheKey(method, url);
    if (!key)
        return;
    addKey(*key);
    userDefaults().set(*key, QString::fromUtf8(jsonText(reply)));
}

std::optional<QJsonValue> CacheHelper::load(const QByteArray& method, const QUrl& url) const
{
    const std::optional<QString> key = cacheKey(method, url);
    if (!key)
        return std::nullopt;
    const QJsonValue stored = userDefaults().object(*key);
    if (!stored.isString())
        return std::nullopt;
    return ReplyHandling::parseJson(stored.toString().toUtf8());
}

void CacheHelper::addKey(const QString& key)
{
    keys();
    if (keyList.contains(key))
        return;
    keyList.append(key);
    userDefaults().set(apisKey, QJsonArray::fromStringList(keyList));
}

const QStringList& CacheHelper::keys()
{
    const QJsonValue stored = userDefaults().object(apisKey);
    // No list stored means no listed replies (a fresh or replaced store).
    if (stored.isUndefined()) {
        keyList.clear();
        return keyList;
    }
    if (!stored.isArray())
        return keyList;
    QStringList loaded;
    for (const QJsonValue& item : stored.toArray()) {
        if (!item.isString())
            return keyList;
        loaded.append(item.toString());
    }
    keyList = loaded;
    return keyList;
}

void CacheHelper::clearAll()
{
    // The metadata reply survives logout: the next start may need it offline. An
    // unusable metadata address only loses that copy; the other users' replies are
    // still cleared, since logout must not leave them behind.
    const QUrl metaData(APIConstants::metaDataURL());
    std::optional<QJsonValue> kept;
    if (metaData.isValid())
        kept = load("GET", metaData);

    for (const QString& key : keys())
        userDefaults().remove(key);
    keyList.clear();
    // The list is rewritten so that it keeps naming exactly the stored replies.
    userDefaults().set(apisKey, QJsonArray());
    if (kept)
        save("GET", metaData, *kept);
}
