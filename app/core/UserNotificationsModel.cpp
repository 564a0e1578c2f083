/*
 * Converts a notification row to and from JSON, using the same keys both ways. All fields are read
 * before the reader is asked whether it is ok, and a failure gives no row at all. Absent fields
 * are no special case here, so code that shows a row must test each optional before using it.
 */
#include "app/core/UserNotificationsModel.h"

#include "net/JsonReader.h"

std::optional<UserNotificationsModel> UserNotificationsModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    UserNotificationsModel out;
    out.senderId = r.integer64(QStringLiteral("SenderId"));
    out.reservationId = r.integer64(QStringLiteral("ReservationId"));
    out.senderName = r.string(QStringLiteral("SenderName"));
    out.messageLT = r.string(QStringLiteral("MessageLT"));
    out.tripId = r.integer64(QStringLiteral("TripId"));
    out.receiverId = r.integer64(QStringLiteral("ReceiverId"));
    out.senderPhoto = r.string(QStringLiteral("SenderPhoto"));
    out.message = r.string(QStringLiteral("Message"));
    // Stays the text that was received; sorting or formatting by time needs a parse first.
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.id = r.integer64(QStringLiteral("Id"));
    // Stored as a plain number without a range check, so code that branches on it needs a default
    // case.
    out.notificationType = r.integer64(QStringLiteral("NotificationType"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject UserNotificationsModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("SenderId"), senderId);
    w.put(QStringLiteral("ReservationId"), reservationId);
    w.put(QStringLiteral("SenderName"), senderName);
    w.put(QStringLiteral("MessageLT"), messageLT);
    w.put(QStringLiteral("TripId"), tripId);
    w.put(QStringLiteral("ReceiverId"), receiverId);
    w.put(QStringLiteral("SenderPhoto"), senderPhoto);
    w.put(QStringLiteral("Message"), message);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("NotificationType"), notificationType);
    return w.result();
}
