#include "devserver/DevChat.h"

#include <algorithm>

DevChat::DevChat()
{
    reset();
}

void DevChat::reset()
{
    chats.clear();
    nextId = 1;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-2).addSecs(-3600);
    const qint64 captain = 2;
    const qint64 passenger = 1;
    for (int i = 0; i < 25; ++i) {
        const bool fromPassenger = i % 2 == 0;
        const QDateTime at = start.addSecs(qint64(i) * 7200);
        post(1004, fromPassenger ? passenger : captain, fromPassenger ? captain : passenger,
            QStringLiteral("Message %1").arg(i + 1), at.toMSecsSinceEpoch(), at);
    }
}

QJsonObject DevChat::post(qint64 tripId, qint64 senderId, qint64 receiverId, const QString& text,
    qint64 sendDate, const QDateTime& at)
{
    QJsonObject m { { "Id", nextId++ }, { "SenderId", senderId }, { "ReciverId", receiverId },
        { "TripId", tripId }, { "Message", text }, { "Seen", false },
        { "CreationDate", at.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) },
        { "sendDate", sendDate } };
    chats[tripId].append(m);
    return m;
}

QList<QJsonObject> DevChat::older(qint64 tripId, qint64 lastMessageId) const
{
    QList<QJsonObject> out;
    const QList<QJsonObject> all = chats.value(tripId);
    for (auto it = all.crbegin(); it != all.crend() && out.size() < pageSize; ++it) {
        if (lastMessageId == 0 || it->value("Id").toInteger() < lastMessageId)
            out << *it;
    }
    return out;
}

QList<QJsonObject> DevChat::newer(qint64 tripId, qint64 lastMessageId) const
{
    QList<QJsonObject> out;
    const QList<QJsonObject> all = chats.value(tripId);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->value("Id").toInteger() > lastMessageId)
            out << *it;
    }
    return out;
}
