#pragma once

#include "net/DirectoryType.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Images kept as files in the app's own folders (SingletonFileManager).
class ImageFiles {
public:
    // Writes the bytes as the named file in the folder; false when it cannot.
    static bool save(const QByteArray& data, const QString& fileName, DirectoryType folder);
    // The named file as an image; nothing when it is missing or no image.
    static std::optional<QImage> load(const QString& fileName, DirectoryType folder);
};
