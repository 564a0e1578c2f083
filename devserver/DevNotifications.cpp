/*
 * Keeps push tokens and notification rows in two maps by user id until reset() empties both.
 * Tokens are looked up by user directly, or by token through a search of the users' lists. A push
 * becomes a row with its own id and UTC creation time, independent of whether the user has a
 * token.
 */
#include "devserver/DevNotifications.h"

#include <QDateTime>

void DevNotifications::reset()
{
    devices.clear();
    kept.clear();
    counter = 0;
}

void DevNotifications::addDeviceToken(int userId, const QString& token)
{
    QList<QString>& list = devices[userId];
    if (!list.contains(token))
        list.append(token);
}

QList<QString> DevNotifications::deviceTokens(int userId) const
{
    return devices.value(userId);
}

std::optional<int> DevNotifications::deviceOwner(const QString& token) const
{
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value().contains(token))
            return it.key();
    }
    return std::nullopt;
}

void DevNotifications::keep(int userId, const QJsonObject& payload, const QJsonObject& alert)
{
    // Pushes carry their values as text; the list carries numbers.
    const auto number = [&payload](const char* key) -> std::optional<qint64> {
        // Both "7" and 7 give 7; "abc" or a missing key gives nothing, and the row then lacks that
        // key.
        const QJsonValue value = payload.value(QLatin1String(key));
        bool ok = value.isDouble();
        const qint64 n = value.isString() ? value.toString().toLongLong(&ok) : value.toInteger();
        return ok ? std::optional<qint64>(n) : std::nullopt;
    };
    // The counter is raised before use, so the first row after a reset has id 100001.
    QJsonObject row {
        { "Id", 100000 + ++counter },
        { "ReceiverId", userId },
        { "CreationDate",
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) },
        { "Message", alert.value(QStringLiteral("body")).toString() },
        { "MessageLT", alert.value(QStringLiteral("bodyLT")).toString() },
    };
    if (const std::optional<qint64> type = number("NotificationType"))
        row.insert(QStringLiteral("NotificationType"), *type);
    if (const std::optional<qint64> trip = number("TripId"))
        row.insert(QStringLiteral("TripId"), *trip);
    // Prepending is what gives of() its newest-first order.
    kept[userId].prepend(row);
}

QList<QJsonObject> DevNotifications::of(int userId) const
{
    return kept.value(userId);
}
