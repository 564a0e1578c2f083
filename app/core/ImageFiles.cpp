/*
 * Leaves storage and paths to SingletonFileManager and decoding to QImage. save() does not decode
 * the bytes, so its true does not promise that load() can read them.
 */
#include "app/core/ImageFiles.h"

#include "net/SingletonFileManager.h"

#include <QUrl>

bool ImageFiles::save(const QByteArray& data, const QString& fileName, DirectoryType folder)
{
    return SingletonFileManager::shared().saveFile(data, fileName, folder).has_value();
}

std::optional<QImage> ImageFiles::load(const QString& fileName, DirectoryType folder)
{
    const std::optional<QUrl> url = SingletonFileManager::shared().fileURL(fileName, folder);
    if (!url)
        return std::nullopt;
    QImage image;
    if (!image.load(url->toLocalFile()))
        return std::nullopt;
    return image;
}
