/*
 * Keeps the trip chats in memory and plays the captain's side of them. Messages pass through the
 * long post(), which gives the id, stores the record and queues an answer when the sender is not
 * the captain. The queue is emptied by answerNow() at once or, when a delay is set, by one timer
 * per message, and the answers go back through post(). captainOf must stay installed while answers
 * are pending.
 */
#include "devserver/DevChat.h"

#include <QTimer>
#include <utility>

DevChat::DevChat()
{
    // captainOf is still empty here, so this first seeding queues no answers.
    reset();
}

void DevChat::reset()
{
    // Deleting the old context object cancels the timers bound to it, so no answer from before the
    // reset lands in the new seed.
    answerTimers = std::make_unique<QObject>();
    const std::optional<int> delay
        = std::exchange(answerDelay, std::nullopt); // the seed waits for none
    chats.clear();
    nextId = 1;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-2).addSecs(-3600);
    const qint64 captain = 2;
    const qint64 passenger = 1;
    for (int i = 0; i < 25; ++i) {
        const bool fromPassenger = i % 2 == 0;
        // The start lies 49 hours back and messages are 2 hours apart, so the 25th (i = 24, 48
        // hours on) is one hour old.
        const QDateTime at = start.addSecs(qint64(i) * 7200);
        post(1004, fromPassenger ? passenger : captain, fromPassenger ? captain : passenger,
            QStringLiteral("Message %1").arg(i + 1), at.toMSecsSinceEpoch(), at);
    }
    // With captainOf installed, the loop has queued the passenger's seed messages, which are to
    // stay unanswered.
    pendingAnswers.clear();
    answerDelay = delay;
}

QJsonObject DevChat::post(qint64 tripId, qint64 senderId, qint64 receiverId, const QString& text,
    qint64 sendDate, const QDateTime& at)
{
    QJsonObject m { { "Id", nextId++ }, { "SenderId", senderId }, { "ReciverId", receiverId },
        { "TripId", tripId }, { "Message", text }, { "Seen", false },
        { "CreationDate", at.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) },
        { "sendDate", sendDate } };
    chats[tripId].append(m);
    // The captain's own messages queue nothing, or each answer would call for another.
    if (captainOf && senderId != captainOf(tripId)) {
        pendingAnswers.append({ tripId, senderId });
        // Equal delays fire in order, so each timer answers its own message.
        if (answerDelay)
            QTimer::singleShot(*answerDelay, answerTimers.get(), [this] { answerOldest(); });
    }
    return m;
}

QJsonObject DevChat::post(qint64 tripId, qint64 senderId, const QString& text)
{
    const qint64 receiver = otherParty ? otherParty(tripId, senderId) : 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return post(tripId, senderId, receiver, text, now.toMSecsSinceEpoch(), now);
}

void DevChat::answerNow()
{
    const QList<QPair<qint64, qint64>> due = std::exchange(pendingAnswers, {});
    for (const auto& [tripId, passenger] : due) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        post(tripId, captainOf(tripId), passenger, answerText, now.toMSecsSinceEpoch(), now);
    }
}

void DevChat::answerOldest()
{
    if (pendingAnswers.isEmpty())
        return; // answered already by answerNow()
    const auto [tripId, passenger] = pendingAnswers.takeFirst();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    post(tripId, captainOf(tripId), passenger, answerText, now.toMSecsSinceEpoch(), now);
}

QList<QJsonObject> DevChat::older(qint64 tripId, qint64 lastMessageId) const
{
    QList<QJsonObject> out;
    const QList<QJsonObject> all = chats.value(tripId);
    // Ids rise along the list, so walking back gives newest first. On the seed, 0 yields ids 25 to
    // 6, and 6 then yields 5 to 1.
    for (auto it = all.crbegin(); it != all.crend() && out.size() < pageSize; ++it) {
        if (lastMessageId == 0 || it->value("Id").toInteger() < lastMessageId)
            out << *it;
    }
    return out;
}

QList<QJsonObject> DevChat::newer(qint64 tripId, qint64 lastMessageId) const
{
    QList<QJsonObject> out;
    // An unknown trip gives an empty list and is not added to the map.
    const QList<QJsonObject> all = chats.value(tripId);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->value("Id").toInteger() > lastMessageId)
            out << *it;
    }
    return out;
}
