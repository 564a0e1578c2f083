#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The push tokens the app registered, by user, and what was pushed to each user, kept as
// that user's notification list.
class DevNotifications {
public:
    void reset();

    void addDeviceToken(int userId, const QString& token);
    QList<QString> deviceTokens(int userId) const;
    // The user who registered a push token; nothing for an unknown token.
    std::optional<int> deviceOwner(const QString& token) const;

    // Keeps a push to the user as a "GetAllNotification" row with its texts in both
    // languages.
    void keep(int userId, const QJsonObject& payload, const QJsonObject& alert);
    // The user's list, newest first.
    QList<QJsonObject> of(int userId) const;

private:
    QHash<int, QList<QString>> devices;
    QHash<int, QList<QJsonObject>> kept;
    qint64 counter = 0;
};
