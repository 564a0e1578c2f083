/*
 * Maps a package request to and from JSON. fromJson fills a PackageModel from a single reader and
 * gives it back only if that reader is ok at the end, and toJson writes the same thirteen keys
 * back.
 */
#include "trips/core/PackageModel.h"

#include "net/JsonReader.h"

std::optional<PackageModel> PackageModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    PackageModel out;
    out.senderName = r.string(QStringLiteral("SenderName"));
    out.sourceCity = r.string(QStringLiteral("SourceCity"));
    out.senderPhone = r.string(QStringLiteral("SenderPhone"));
    out.userId = r.integer64(QStringLiteral("UserId"));
    // The date is taken as text and not parsed, so toJson writes the same text and no date format
    // is checked here.
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.id = r.integer64(QStringLiteral("Id"));
    out.notes = r.string(QStringLiteral("Notes"));
    out.senderId = r.integer64(QStringLiteral("SenderId"));
    out.requestsToSendPackageStatusId
        = r.integer64(QStringLiteral("RequestsToSendPackageStatusId"));
    out.receiverId = r.integer64(QStringLiteral("ReceiverId"));
    out.destinationCity = r.string(QStringLiteral("DestinationCity"));
    out.receiverName = r.string(QStringLiteral("ReceiverName"));
    out.receiverPhone = r.string(QStringLiteral("ReceiverPhone"));
    // One reader serves all the fields, so this single check speaks for the whole object: the
    // caller gets a complete read or nothing, never a partly read package.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Each value returns under the key it was read from. A field added to only one of the two methods
// would be lost on the way through JSON and back.
QJsonObject PackageModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("SenderName"), senderName);
    w.put(QStringLiteral("SourceCity"), sourceCity);
    w.put(QStringLiteral("SenderPhone"), senderPhone);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("Notes"), notes);
    w.put(QStringLiteral("SenderId"), senderId);
    w.put(QStringLiteral("RequestsToSendPackageStatusId"), requestsToSendPackageStatusId);
    w.put(QStringLiteral("ReceiverId"), receiverId);
    w.put(QStringLiteral("DestinationCity"), destinationCity);
    w.put(QStringLiteral("ReceiverName"), receiverName);
    w.put(QStringLiteral("ReceiverPhone"), receiverPhone);
    return w.result();
}
