/*
 * Holds messages and file bytes in memory only; the name returned when a file is stored is the
 * exact key that fetches it back.
 */
#include "devserver/DevInbox.h"

#include <QRandomGenerator>

void DevInbox::reset()
{
    contacts.clear();
    uploads.clear();
    contactCounter = 0;
}

int DevInbox::addContactMessage(int userId, const QJsonObject& message)
{
    contacts[userId].append(message);
    // One counter serves all users, so ids do not repeat until a reset: user 5 gets 1, then user 9
    // gets 2.
    return ++contactCounter;
}

QList<QJsonObject> DevInbox::contactMessages(int userId) const
{
    return contacts.value(userId);
}

QString DevInbox::addUpload(const QString& folder, const QByteArray& bytes)
{
    const QString name = folder + u'/'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".png");
    uploads.insert(name, bytes);
    return name;
}

std::optional<QByteArray> DevInbox::upload(const QString& name) const
{
    const auto it = uploads.find(name);
    return it == uploads.end() ? std::nullopt : std::optional<QByteArray>(*it);
}
