#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// What users send in for the marketplace's staff: contact messages, and the pictures they
// upload (profile photos, car documents), which the server serves back below "/files/".
class DevInbox {
public:
    void reset();

    // Keeps a contact message for the user; its id.
    int addContactMessage(int userId, const QJsonObject& message);
    QList<QJsonObject> contactMessages(int userId) const;

    // Keeps an uploaded file in the folder; its name below "/files/" ("profile/NAME.png").
    QString addUpload(const QString& folder, const QByteArray& bytes);
    std::optional<QByteArray> upload(const QString& name) const;

private:
    QHash<int, QList<QJsonObject>> contacts; // user id -> messages
    int contactCounter = 0;
    QHash<QString, QByteArray> uploads;
};
