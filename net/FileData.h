#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The kind of an uploaded file. It travels with the part's record but does not
// change what is sent.
enum class UploadFileType { Image = 1, File = 2, Voice = 3 };

inline std::optional<UploadFileType> uploadFileType(int rawValue)
{
    if (rawValue < 1 || rawValue > 3)
        return std::nullopt;
    return static_cast<UploadFileType>(rawValue);
}

// One file part of a multipart upload.
struct FileData {
    QByteArray data;
    UploadFileType fileType = UploadFileType::File;
    QString paramName;
    QString fileName;
};
