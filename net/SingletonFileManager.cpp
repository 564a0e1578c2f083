/*
 * Resolves the documents folder once, builds each folder's path from it, and reads or writes
 * single files there. saveFile and fileURL first check the name, then ask folderPath, which relies
 * on documentsFolder; copyFile reads its source and hands the bytes to saveFile. A missing
 * documents folder, a refused name or a failed disk operation comes back as an absent value, not
 * as an error text.
 */
#include "net/SingletonFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

SingletonFileManager& SingletonFileManager::shared()
{
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static SingletonFileManager* instance = new SingletonFileManager;
    return *instance;
}

SingletonFileManager::SingletonFileManager()
{
    createFolder(DirectoryType::permanentDirectory);
    createFolder(DirectoryType::tempDirectory);
}

// The flag is kept apart from the text so that an empty text means no folder instead of falling
// back to the app's own. Both must be set before the body runs, because the first createFolder
// call fixes the documents path for good.
SingletonFileManager::SingletonFileManager(const QString& documentsFolder)
    : explicitDocuments(documentsFolder)
    , hasExplicitDocuments(true)
{
    createFolder(DirectoryType::permanentDirectory);
    createFolder(DirectoryType::tempDirectory);
}

std::optional<QUrl> SingletonFileManager::documentsFolder()
{
    // Computed once, also when the first caller is a pool thread.
    std::call_once(documentsOnce, [this] {
        // The app's private data folder stands in for a phone app's own Documents
        // folder; the user's ~/Documents is not ours to fill.
        const QString path = hasExplicitDocuments
            ? explicitDocuments
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // An explicit "/tmp/x/" is used as "/tmp/x", while the app's data folder gets "/Documents"
        // added. An empty path leaves documents absent, and since call_once does not run again, it
        // stays absent for this object's life.
        if (!path.isEmpty())
            documents = QDir::cleanPath(
                hasExplicitDocuments ? path : path + QStringLiteral("/Documents"));
    });
    if (!documents)
        return std::nullopt;
    return QUrl::fromLocalFile(*documents);
}

bool SingletonFileManager::isBareFileName(const QString& fileName)
{
    // Only the whole names "." and ".." are refused, so "a..b" passes. The backslash is refused on
    // every platform, as Windows takes it for a separator.
    return !fileName.isEmpty() && fileName != QStringLiteral(".")
        && fileName != QStringLiteral("..") && !fileName.contains(QLatin1Char('/'))
        && !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QChar(u'\0'));
}

std::optional<QString> SingletonFileManager::folderPath(DirectoryType folder)
{
    const std::optional<QUrl> root = documentsFolder();
    if (!root)
        return std::nullopt;
    return root->toLocalFile() + QLatin1Char('/') + directoryName(folder);
}

void SingletonFileManager::createFolder(DirectoryType folder)
{
    if (const std::optional<QString> path = folderPath(folder))
        QDir().mkpath(*path);
}

std::optional<QUrl> SingletonFileManager::saveFile(
    const QByteArray& data, const QString& fileName, DirectoryType folder)
{
    if (!isBareFileName(fileName))
        return std::nullopt;
    const std::optional<QString> dir = folderPath(folder);
    if (!dir)
        return std::nullopt;
    // The folder may have been removed since the constructor ran, or may be one the constructor
    // does not create, so it is made here when needed.
    if (!QFileInfo(*dir).isDir() && !QDir().mkpath(*dir))
        return std::nullopt;
    const QString path = *dir + QLatin1Char('/') + fileName;
    // Written aside and renamed over the old file, so a failed write never leaves
    // half a file behind.
    QSaveFile file(path);
    // write gives -1 on an error, so the size comparison catches both that and a short write.
    // Returning before commit makes QSaveFile discard its temporary file, and the older file stays
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

void SingletonFileManager::copyFile(const QUrl& source, const QString& fileName,
    DirectoryType folder, const std::function<void(std::optional<QUrl>)>& completion)
{
    std::optional<QUrl> result;
    QFile file(source.isLocalFile() ? source.toLocalFile() : QString());
    if (source.isLocalFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // readAll also returns what it got before an error, so the error state is what tells a
        // broken read from an empty source. An empty source is copied as an empty file.
        if (file.error() == QFileDevice::NoError)
            result = saveFile(data, fileName, folder);
    }
    // Failures arrive here too, as an absent URL, before copyFile returns.
    if (completion)
        completion(result);
}

std::optional<QUrl> SingletonFileManager::fileURL(const QString& fileName, DirectoryType folder)
{
    if (!isBareFileName(fileName))
        return std::nullopt;
    const std::optional<QString> dir = folderPath(folder);
    if (!dir)
        return std::nullopt;
    const QString path = *dir + QLatin1Char('/') + fileName;
    // A folder of that name does not count as a file and gives an absent URL.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}
