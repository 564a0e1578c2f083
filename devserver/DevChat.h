#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The trip chats: per trip, the messages between its passenger and its captain with
// rising ids. Texts are kept but never logged.
class DevChat {
public:
    DevChat();
    // Back to the seed: a two-day conversation on the started carpool 1004.
    void reset();

    // Stores a message; its stored record (partner fields left to the reader).
    QJsonObject post(qint64 tripId, qint64 senderId, qint64 receiverId, const QString& text,
        qint64 sendDate, const QDateTime& at = QDateTime::currentDateTimeUtc());
    // Newest first: up to 20 older than lastMessageId (0: the newest 20).
    QList<QJsonObject> older(qint64 tripId, qint64 lastMessageId) const;
    // Newest first: every message newer than lastMessageId.
    QList<QJsonObject> newer(qint64 tripId, qint64 lastMessageId) const;

    // A message from sender to the trip's other party, sent now.
    QJsonObject post(qint64 tripId, qint64 senderId, const QString& text);
    // The captain answers every passenger message not answered yet, with a fixed text.
    void answerNow();
    bool hasPendingAnswers() const { return !pendingAnswers.isEmpty(); }
    // With a delay the captain answers each passenger message on his own that long after
    // it (the simulated roads); without one only answerNow() answers. Kept across reset().
    void setAnswerDelay(std::optional<int> delayMs) { answerDelay = delayMs; }

    static constexpr int pageSize = 20;
    static inline const QString answerText = QStringLiteral("Noted, see you soon.");

    // The trip's parties, installed by the state that knows the trips.
    std::function<qint64(qint64 tripId)> captainOf;
    std::function<qint64(qint64 tripId, qint64 senderId)> otherParty;

private:
    void answerOldest();

    QMap<qint64, QList<QJsonObject>> chats; // oldest first
    qint64 nextId = 1;
    QList<QPair<qint64, qint64>> pendingAnswers; // trip, passenger
    std::optional<int> answerDelay;
    // Context of the delayed answers: replaced on reset, which drops those still due.
    std::unique_ptr<QObject> answerTimers = std::make_unique<QObject>();
};
