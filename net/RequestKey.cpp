#include "net/RequestKey.h"

#include "platform/AppConfig.h"
#include "platform/Dispatch.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QTimeZone>

namespace {

QMutex keyMutex;
QString currentKey;

} // namespace

QString RequestKey::value()
{
    QMutexLocker lock(&keyMutex);
    return currentKey;
}

std::optional<QString> RequestKey::forDay(const QString& apiKey, const QDateTime& now)
{
    if (apiKey.isEmpty() || !now.isValid())
        return std::nullopt;
    const QDateTime midnight = QDateTime(now.toUTC().date(), QTime(0, 0), QTimeZone::utc());
    if (!midnight.isValid())
        return std::nullopt;
    const QString day = QString::number(midnight.toMSecsSinceEpoch());
    const QByteArray digest
        = QCryptographicHash::hash((apiKey + day).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

void RequestKey::compute()
{
    const std::optional<QString> apiKey = AppConfig::current().value(AppConfig::apiKey);
    if (!apiKey)
        return;
    const std::optional<QString> key = forDay(*apiKey, QDateTime::currentDateTimeUtc());
    if (!key)
        return;
    QMutexLocker lock(&keyMutex);
    currentKey = *key;
}

void RequestKey::refresh()
{
    Dispatch::global([] { compute(); });
}
