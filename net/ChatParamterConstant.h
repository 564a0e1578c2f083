#pragma once

#include <QString>
#include <optional>

// Parameter keys of the chat screens. A case stands for its text, the key itself;
// fromRawValue accepts exactly those texts, letter case included.
class ChatParamterConstant {
public:
    enum Case {
        partnerId,
        page,
        tripId,
        PartenerId,
        Message,
        PartnerIdentityId,
        ReciverId,
        GroupId,
        lastMessageId,
        FileTypeId,
        MessageId,
        RowId,
        LocalDateTime,
        SendDate,
        eventId,
        ImageWidth,
        ImageHeight,
        Image,
        FileSizeInBytes,
        UploadedFileUrl,
        UploadedFile,
        VoiceDuration
    };

    constexpr ChatParamterConstant(Case value)
        : value(value)
    {
    }
    static std::optional<ChatParamterConstant> fromRawValue(const QString& text);
    QString rawValue() const;
    operator Case() const { return value; }

private:
    Case value;
};
