/*
 * Exercises SingletonFileManager on real folders made by TestEnvironment: saving, finding and
 * copying files below a documents folder, and refusing names that could lead out of it. The
 * constructor prepares the temporary and permanent folders, while the profile folder appears with
 * the first save into it. Lookups return a URL only for a file that exists, and failures show up
 * as an empty optional. Most tests build their own manager on a fresh folder, so they share no
 * files; the last one looks at the shared instance.
 */
#include "net/SingletonFileManager.h"

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened and an empty file both give an empty array, so compare the result
// with non-empty contents only.
QByteArray readAll(const QUrl& url)
{
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(SingletonFileManager, CreatesTempAndPermanentFoldersButNotProfile)
{
    const QString docs = TestEnvironment::freshDir(QStringLiteral("docs"));
    SingletonFileManager files(docs);
    EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/tempDirectory")).isDir());
    EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/permanentDirectory")).isDir());
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/profileDirectory")));
    // Stops the test here because the next line dereferences the optional.
    ASSERT_TRUE(files.documentsFolder());
    EXPECT_EQ(files.documentsFolder()->toLocalFile(), QDir::cleanPath(docs));
}

TEST(SingletonFileManager, SavesAndFindsFilesInEachFolder)
{
    const QString docs = TestEnvironment::freshDir(QStringLiteral("docs"));
    SingletonFileManager files(docs);
    const struct {
        DirectoryType folder;
        const char* name;
    } cases[] = {
        { DirectoryType::tempDirectory, "tempDirectory" },
        { DirectoryType::permanentDirectory, "permanentDirectory" },
        { DirectoryType::profileDirectory, "profileDirectory" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing has been saved yet. For the profile folder the directory itself is missing as
        // well, and the lookup has to cope with that.
        EXPECT_FALSE(files.fileURL(QStringLiteral("note.m4a"), c.folder));
        const std::optional<QUrl> saved
            = files.saveFile("first", QStringLiteral("note.m4a"), c.folder);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->toLocalFile(),
            QDir::cleanPath(docs) + QStringLiteral("/") + QString::fromLatin1(c.name)
                + QStringLiteral("/note.m4a"));
        // A second save under the same name replaces the contents.
        ASSERT_TRUE(files.saveFile("second", QStringLiteral("note.m4a"), c.folder));
        const std::optional<QUrl> found = files.fileURL(QStringLiteral("note.m4a"), c.folder);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, *saved);
        EXPECT_EQ(readAll(*found), QByteArray("second"));
        // Lists the folder that holds the saved file. Exactly one name means that replacing the
        // contents left no second or temporary file behind.
        EXPECT_EQ(QDir(saved->adjusted(QUrl::RemoveFilename).toLocalFile()).entryList(QDir::Files),
            QStringList { QStringLiteral("note.m4a") });
    }
}

// A lookup must stay free of side effects: asking for a profile file may not bring the profile
// folder into being.
TEST(SingletonFileManager, LookupNeverCreatesTheFolder)
{
    const QString docs = TestEnvironment::freshDir(QStringLiteral("docs"));
    SingletonFileManager files(docs);
    EXPECT_FALSE(files.fileURL(QStringLiteral("license"), DirectoryType::profileDirectory));
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/profileDirectory")));
}

TEST(SingletonFileManager, CopiesAFileAndReportsAMissingSource)
{
    const QString docs = TestEnvironment::freshDir(QStringLiteral("docs"));
    SingletonFileManager files(docs);
    const QString source = TestEnvironment::freshDir(QStringLiteral("src")) + "/rec.m4a";
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("voice");
    // Closing flushes the buffered bytes to disk; without it the copy below could find an empty
    // file.
    out.close();

    int calls = 0;
    std::optional<QUrl> copied;
    files.copyFile(QUrl::fromLocalFile(source), QStringLiteral("42.m4a"),
        DirectoryType::permanentDirectory, [&](std::optional<QUrl> url) {
            ++calls;
            copied = url;
        });
    // Checked without any waiting, so the handler has to run before copyFile returns. The handlers
    // here also capture locals by reference and depend on that.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(copied);
    EXPECT_EQ(readAll(*copied), QByteArray("voice"));
    EXPECT_EQ(files.fileURL(QStringLiteral("42.m4a"), DirectoryType::permanentDirectory), copied);

    calls = 0;
    // Starts with a value, so the final check passes only if the handler really delivered an empty
    // optional.
    copied = QUrl(QStringLiteral("file:///placeholder"));
    files.copyFile(QUrl::fromLocalFile(source + QStringLiteral(".missing")),
        QStringLiteral("43.m4a"), DirectoryType::permanentDirectory, [&](std::optional<QUrl> url) {
            ++calls;
            copied = url;
        });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(copied);
}

// Each bad name is tried with saving, finding and copying. From docs/tempDirectory the name
// "../../secret" climbs two levels and would reach the file beside docs, so that file exists and
// must keep its contents.
TEST(SingletonFileManager, RefusesNamesThatAreNotBare)
{
    const QString root = TestEnvironment::freshDir(QStringLiteral("jail"));
    const QString docs = root + QStringLiteral("/docs");
    SingletonFileManager files(docs);
    // A file beside the documents folder that a traversing name would reach.
    QFile outside(root + QStringLiteral("/secret"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();

    const QString names[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("../../secret"),
        QStringLiteral("..\\..\\secret"),
        QStringLiteral("sub/file"),
        QStringLiteral("/tmp/absolute"),
        QStringLiteral("a\\b"),
        QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(SingletonFileManager::isBareFileName(name));
        EXPECT_FALSE(files.saveFile("evil", name, DirectoryType::tempDirectory));
        EXPECT_FALSE(files.fileURL(name, DirectoryType::tempDirectory));
        bool called = false;
        // The source exists and is readable, so the name is the only reason for refusal, and the
        // handler must still be called to report it.
        files.copyFile(QUrl::fromLocalFile(outside.fileName()), name, DirectoryType::tempDirectory,
            [&](std::optional<QUrl> url) {
                called = true;
                EXPECT_FALSE(url);
            });
        EXPECT_TRUE(called);
    }
    EXPECT_FALSE(files.fileURL(QStringLiteral("../../secret"), DirectoryType::tempDirectory));
    QFile check(outside.fileName());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep"));
    // Looks for harm inside the folder too: a refused name must not leave a file there under some
    // shortened form.
    EXPECT_EQ(QDir(docs + QStringLiteral("/tempDirectory")).entryList(QDir::Files), QStringList());
    // Names with dots inside are still bare.
    EXPECT_TRUE(SingletonFileManager::isBareFileName(QStringLiteral("..note.m4a")));
    EXPECT_TRUE(SingletonFileManager::isBareFileName(QStringLiteral("license")));
}

TEST(SingletonFileManager, WithoutDocumentsFolderEverythingFails)
{
    // The braces matter: with parentheses around QString() this line would declare a function
    // instead of an object.
    SingletonFileManager files { QString() };
    EXPECT_FALSE(files.documentsFolder());
    EXPECT_FALSE(files.saveFile("x", QStringLiteral("a"), DirectoryType::tempDirectory));
    EXPECT_FALSE(files.fileURL(QStringLiteral("a"), DirectoryType::tempDirectory));
}

TEST(SingletonFileManager, SharedInstanceLivesInTheAppDataFolder)
{
    const std::optional<QUrl> docs = SingletonFileManager::shared().documentsFolder();
    ASSERT_TRUE(docs);
    // Ties the shared instance to the home folder of the test environment, so running the tests
    // does not touch real user data.
    EXPECT_TRUE(docs->toLocalFile().startsWith(TestEnvironment::home()));
    EXPECT_TRUE(QFileInfo(docs->toLocalFile() + QStringLiteral("/tempDirectory")).isDir());
}
