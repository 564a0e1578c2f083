#pragma once

#include "chat/core/ChatPartner.h"
#include "chat/core/MessageSendingStatus.h"
#include "chat/core/MessageTypeEnum.h"
#include "net/FileData.h"
#include "net/Parameters.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// One chat message. The list, its cell and a pending send share one instance
// (MessageModel::Ref), so a send reply finds its row by identity and a status change
// shows everywhere.
struct MessageModel {
    using Ref = std::shared_ptr<MessageModel>;

    std::optional<qint64> senderId;
    std::optional<bool> seen;
    std::optional<QString> creationDate;
    std::optional<QString> partnerPhoto;
    std::optional<QString> partnerName;
    std::optional<qint64> id;
    std::optional<qint64> reciverId;
    std::optional<QString> partnerIdentityId;
    std::optional<QString> message;
    // The sender's clock in ms since 1970 (coded "sendDate").
    std::optional<qint64> localDateTime;
    std::optional<qint64> tripId;
    MessageSendingStatus messageStatus = MessageSendingStatus::sended;
    std::optional<QString> imageBase64String;
    std::optional<FileData> soundFileData;

    MessageModel() = default;
    // A new outgoing message from the current user, stamped with the clock's wall time.
    MessageModel(const std::optional<ChatPartner>& partner, const std::optional<QString>& text);
    static Ref make(const std::optional<ChatPartner>& partner, const std::optional<QString>& text);

    bool isIncoming() const;
    MessageTypeEnum messageType() const;
    QString dateText() const;
    QString timeText() const;
    // The creation date (UTC) in the device zone, in Qt pattern form.
    QString formatCreationDate(const QString& format) const;
    // The body of sending this message.
    Parameters params() const;

    static std::optional<MessageModel> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // One message or a list of them, each as its own shared instance.
    static std::optional<Ref> decodeResult(const QJsonValue& value);
    static std::optional<QList<Ref>> decodeListResult(const QJsonValue& value);
};

// Now in ms since 1970 by the shared clock's wall time.
qint64 chatNowMilliseconds();
