/*
 * Converts chat parameter keys between enumerator and text through one array, where an
 * enumerator's number is its text's index.
 */
#include "net/ChatParamterConstant.h"

#include <iterator>

namespace {
// In the order of Case.
const char* const texts[] = {
    "partnerId",
    "page",
    "tripId",
    "PartenerId",
    "Message",
    "PartnerIdentityId",
    "ReciverId",
    "GroupId",
    "lastMessageId",
    "FileTypeId",
    "MessageId",
    "RowId",
    "LocalDateTime",
    "SendDate",
    "eventId",
    "ImageWidth",
    "ImageHeight",
    "Image",
    "FileSizeInBytes",
    "UploadedFileUrl",
    "UploadedFile",
    "VoiceDuration",
};
} // namespace

std::optional<ChatParamterConstant> ChatParamterConstant::fromRawValue(const QString& text)
{
    // The index of the match becomes the case: "tripId" is found at 2 and yields tripId, while
    // "tripid" runs through to nullopt.
    for (int i = 0; i < int(std::size(texts)); ++i) {
        if (text == QLatin1String(texts[i]))
            return ChatParamterConstant(static_cast<Case>(i));
    }
    return std::nullopt;
}

QString ChatParamterConstant::rawValue() const
{
    return QString::fromLatin1(texts[value]);
}
