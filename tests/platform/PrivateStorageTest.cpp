/*
 * Checks that PrivateStorage::prepare() narrows existing folders and files to their owner and that
 * what is created afterwards is private too. A tree open to everyone is built first, prepare()
 * runs on it, and the mode bits are read back with stat(). The umask belongs to the whole process,
 * so the test saves it and puts it back.
 */
#include "platform/PrivateStorage.h"
#include "platform/UserDefaults.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// The mode bits as the file system holds them.
int modeOf(const QString& path)
{
    struct stat info { };
    // A path that cannot be examined gives -1, which equals no expected mode, so a missing file
    // fails the comparison.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}
} // namespace

TEST(PrivateStorage, WhatTheAppStoresIsReadableByItsUserAlone)
{
    const QString root = TestEnvironment::freshDir(QStringLiteral("private-storage"));
    const QString data = root + QStringLiteral("/data");
    const QString cache = root + QStringLiteral("/cache");
    // An earlier run's folder and file, created open to everyone.
    QDir().mkpath(data + QStringLiteral("/Documents/old"));
    // Qt's flags use one hex digit each for owner, user, group and others, so 0x7755 is mode 0755
    // and the file's 0x6644 below is 0644.
    QFile::setPermissions(data, QFileDevice::Permissions(0x7755));
    QFile leftover(data + QStringLiteral("/Documents/old/photo.png"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    QFile::setPermissions(leftover.fileName(), QFileDevice::Permissions(0x6644));
    ASSERT_EQ(modeOf(leftover.fileName()), 0644);

    // Under 022 a new folder would normally be 0755 and a new file 0644, so the private modes
    // below cannot come from the umask the run started with.
    const mode_t before = ::umask(022);
    PrivateStorage::prepare({ data, cache });

    EXPECT_EQ(modeOf(data), 0700);
    EXPECT_EQ(modeOf(cache), 0700);
    EXPECT_EQ(modeOf(data + QStringLiteral("/Documents/old")), 0700);
    EXPECT_EQ(modeOf(leftover.fileName()), 0600);

    // What is stored afterwards: the defaults file, folders and files written aside.
    {
        UserDefaults defaults(data + QStringLiteral("/defaults.ini"));
        defaults.set(QStringLiteral("AppDeviceToken"), QStringLiteral("push-token"));
        defaults.synchronize();
    }
    EXPECT_EQ(modeOf(data + QStringLiteral("/defaults.ini")), 0600);
    ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/myCachePath/data")));
    // The folder mkpath() creates on the way to the requested one must be private as well.
    EXPECT_EQ(modeOf(cache + QStringLiteral("/myCachePath")), 0700);
    // QSaveFile writes a temporary file that commit() renames into place, so a new file ends up
    // with the mode the temporary one was given.
    QSaveFile file(data + QStringLiteral("/Documents/profile.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(modeOf(file.fileName()), 0600);

    ::umask(before);

    const QStringList folders = PrivateStorage::appFolders();
    EXPECT_TRUE(
        folders.contains(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    EXPECT_TRUE(folders.contains(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
}
