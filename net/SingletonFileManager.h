#pragma once

#include "net/DirectoryType.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <mutex>
#include <optional>

// Keeps the app's own files in the three folders below the documents folder. The
// file system is the only record. A file name must be a bare name: anything that
// could reach outside its folder is refused, since names come from server data.
class SingletonFileManager {
public:
    static SingletonFileManager& shared();

    // Documents folder given explicitly (tests); the folders permanentDirectory and
    // tempDirectory are created at once. An empty text means no documents folder.
    explicit SingletonFileManager(const QString& documentsFolder);

    // The app's documents folder (absent when it cannot be determined).
    std::optional<QUrl> documentsFolder();

    // Writes data as the named file in the folder, replacing an older one.
    std::optional<QUrl> saveFile(
        const QByteArray& data, const QString& fileName, DirectoryType folder);
    // Reads source whole and saves it as the named file; completion runs once, at once.
    void copyFile(const QUrl& source, const QString& fileName, DirectoryType folder,
        const std::function<void(std::optional<QUrl>)>& completion);
    // Creates the folder and its missing parents; failures are ignored.
    void createFolder(DirectoryType folder);
    // The named file's URL when a file exists there; never creates the folder.
    std::optional<QUrl> fileURL(const QString& fileName, DirectoryType folder);

    // A bare file name: not empty, no "/" or "\", not "." or "..", no NUL.
    static bool isBareFileName(const QString& fileName);

private:
    SingletonFileManager();
    std::optional<QString> folderPath(DirectoryType folder);

    std::once_flag documentsOnce;
    std::optional<QString> documents;
    QString explicitDocuments;
    bool hasExplicitDocuments = false;
};
