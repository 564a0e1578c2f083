/*
 * Builds chat messages, converts them to and from JSON, and works out what a row shows. A message
 * starts either in the constructor, as an outgoing one in progress, or in fromJson, as one already
 * sent. params() then gives the request body for sending it, while toJson() writes the form that
 * fromJson() reads. The signed-in user is looked up in AppUser on each call, so the answer of
 * isIncoming() can change when the user does.
 */
#include "chat/core/MessageModel.h"

#include "auth/core/AppUser.h"
#include "net/JsonReader.h"
#include "platform/Clock.h"
#include "platform/DateExtensions.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTimeZone>

qint64 chatNowMilliseconds()
{
    return Clock::shared().currentDateTime().toMSecsSinceEpoch();
}

namespace {
// Empty both when nobody is signed in and when the signed-in user has no id; callers cannot tell
// the two apart.
std::optional<qint64> currentUserId()
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    return user ? user->id : std::nullopt;
}
} // namespace

MessageModel::MessageModel(
    const std::optional<ChatPartner>& partner, const std::optional<QString>& text)
{
    // One reading of the clock feeds both creationDate and localDateTime, so the two name the same
    // moment.
    const QDateTime now = Clock::shared().currentDateTime();
    senderId = currentUserId();
    creationDate = DateExtensions::currentUTCDateString(now.toUTC());
    // The field defaults to sended, so a new message has to be marked as in progress here.
    messageStatus = MessageSendingStatus::inProgress;
    localDateTime = now.toMSecsSinceEpoch();
    // Without a partner these three stay empty, and params() sends zeros in their place.
    if (partner) {
        reciverId = partner->reciverId;
        partnerIdentityId = partner->partnerIdentityId;
        tripId = partner->tripId;
    }
    message = text;
}

MessageModel::Ref MessageModel::make(
    const std::optional<ChatPartner>& partner, const std::optional<QString>& text)
{
    return std::make_shared<MessageModel>(partner, text);
}

bool MessageModel::isIncoming() const
{
    // With user 1 signed in, sender 1 is outgoing, while sender 2 or no sender at all is incoming.
    // With no known user, a message is incoming exactly when it names a sender.
    const std::optional<qint64> me = currentUserId();
    if (me)
        return !(senderId && *senderId == *me);
    return senderId.has_value();
}

MessageTypeEnum MessageModel::messageType() const
{
    // Trimming affects just this returned value; message keeps its spaces and params() sends them.
    return MessageTypeEnum::text(message.value_or(QString()).trimmed());
}

QString MessageModel::dateText() const
{
    return formatCreationDate(QStringLiteral("dd MMM,yyyy"));
}

QString MessageModel::timeText() const
{
    return formatCreationDate(QStringLiteral("hh:mm AP"));
}

QString MessageModel::formatCreationDate(const QString& format) const
{
    if (!creationDate)
        return QString();
    // Cuts a fraction of a second before parsing: "2026-11-02T09:15:00.123" becomes
    // "2026-11-02T09:15:00". A string with no dot is used whole.
    const QStringList pieces = creationDate->split(u'.', Qt::SkipEmptyParts);
    const QString kept = pieces.size() >= 2 ? pieces.first() : *creationDate;
    // The language follows the layout direction of the app, not the locale of the device.
    const QLocale locale(QGuiApplication::layoutDirection() == Qt::RightToLeft
            ? QStringLiteral("ar_EG")
            : QStringLiteral("en_US"));
    // Server dates are Latin digits whatever the app language; only the output is localized.
    QDateTime date = QDateTime::fromString(kept, DateExtensions::serverFormat);
    // A date that cannot be parsed is shown as received, less its fraction, instead of leaving the
    // row blank.
    if (!date.isValid())
        return kept;
    // setTimeZone relabels the parsed clock reading as UTC without moving it; toTimeZone then does
    // the shift. On a device at UTC+3, 09:15 stays 09:15 UTC here and is shown as 12:15 PM.
    // Without the relabelling, the reading would be taken as local time already.
    date.setTimeZone(QTimeZone::utc());
    return locale.toString(date.toTimeZone(QTimeZone::systemTimeZone()), format);
}

Parameters MessageModel::params() const
{
    // Every key is present even when its field is empty, with 0 or an empty string standing in.
    // The spelling differs from the JSON form: "tripId" and "SendDate" here, "TripId" and
    // "sendDate" in fromJson() and toJson().
    Parameters p;
    p.insert(QStringLiteral("PartnerIdentityId"),
        partnerIdentityId ? QVariant(*partnerIdentityId) : QVariant(qint64(0)));
    p.insert(QStringLiteral("ReciverId"), reciverId.value_or(0));
    p.insert(QStringLiteral("tripId"), tripId.value_or(0));
    p.insert(QStringLiteral("SendDate"), localDateTime.value_or(chatNowMilliseconds()));
    p.insert(QStringLiteral("Message"), message.value_or(QString()));
    return p;
}

std::optional<MessageModel> MessageModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    MessageModel m;
    m.senderId = r.integer64(QStringLiteral("SenderId"));
    m.seen = r.boolean(QStringLiteral("Seen"));
    m.creationDate = r.string(QStringLiteral("CreationDate"));
    m.partnerPhoto = r.string(QStringLiteral("PartnerPhoto"));
    m.partnerName = r.string(QStringLiteral("PartnerName"));
    m.id = r.integer64(QStringLiteral("Id"));
    m.reciverId = r.integer64(QStringLiteral("ReciverId"));
    m.partnerIdentityId = r.string(QStringLiteral("PartnerIdentityId"));
    m.message = r.string(QStringLiteral("Message"));
    m.localDateTime = r.integer64(QStringLiteral("sendDate"));
    m.tripId = r.integer64(QStringLiteral("TripId"));
    // The reader is asked once, after the last read, so a newly added field must be read above
    // this line to be covered by the check.
    if (!r.ok())
        return std::nullopt;
    m.messageStatus = MessageSendingStatus::sended;
    return m;
}

QJsonObject MessageModel::toJson() const
{
    QJsonObject o;
    // An empty field is left out rather than written as null. Status, image and sound are not
    // written either, so a failed message read back through fromJson() comes out as sended.
    auto put = [&o](const char* key, const auto& v) {
        if (v)
            o.insert(QLatin1String(key), *v);
    };
    put("SenderId", senderId);
    put("Seen", seen);
    put("CreationDate", creationDate);
    put("PartnerPhoto", partnerPhoto);
    put("PartnerName", partnerName);
    put("Id", id);
    put("ReciverId", reciverId);
    put("PartnerIdentityId", partnerIdentityId);
    put("Message", message);
    put("sendDate", localDateTime);
    put("TripId", tripId);
    return o;
}

std::optional<MessageModel::Ref> MessageModel::decodeResult(const QJsonValue& value)
{
    std::optional<MessageModel> m = fromJson(value);
    if (!m)
        return std::nullopt;
    return std::make_shared<MessageModel>(std::move(*m));
}

std::optional<QList<MessageModel::Ref>> MessageModel::decodeListResult(const QJsonValue& value)
{
    // A value that is not an array, null included, is a failure, while an empty array is a valid
    // empty list. One unreadable item fails the whole list, so no partial list is returned.
    if (!value.isArray())
        return std::nullopt;
    QList<Ref> out;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<Ref> m = decodeResult(item);
        if (!m)
            return std::nullopt;
        out.append(*m);
    }
    return out;
}
