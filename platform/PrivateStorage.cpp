#include "platform/PrivateStorage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
constexpr QFileDevice::Permissions folderPermissions = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions filePermissions = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
} // namespace

QStringList PrivateStorage::appFolders()
{
    QStringList folders;
    for (const auto location : { QStandardPaths::AppDataLocation,
             QStandardPaths::AppLocalDataLocation, QStandardPaths::CacheLocation }) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void PrivateStorage::prepare(const QStringList& folders)
{
#ifdef Q_OS_UNIX
    ::umask(S_IRWXG | S_IRWXO);
#endif
    for (const QString& folder : folders) {
        // A folder already private was made so by an earlier run, and everything
        // stored in it since was created private: only a folder from before that
        // (or one opened up by hand) has its whole contents walked.
        if (!isPrivateFolder(folder))
            makePrivate(folder);
    }
}

bool PrivateStorage::isPrivateFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    struct stat info { };
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && (info.st_mode & 0777) == 0700;
#else
    return false;
#endif
}

bool PrivateStorage::makePrivate(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, folderPermissions);
    // Links are left alone: what they point at is not ours to change.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        QFile::setPermissions(
            entry.filePath(), entry.isDir() ? folderPermissions : filePermissions);
    }
    return true;
}
