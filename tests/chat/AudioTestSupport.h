/*
 * Replaces the microphone, the short sounds and the chat screen around the shared AudioManager, so
 * audio tests need no device. TestAudioBackend hands the manager a fake session and a sound player
 * that keeps a list, and inherits the WAV recording and playback of FileAudioBackend.
 * FakeAudioDelegate turns callbacks into strings that a test compares in order. The AudioTest
 * fixture installs these in SetUp and takes them out in TearDown, because the manager outlives
 * each test.
 */
#pragma once

#include "chat/AudioManager.h"
#include "chat/AudioPlayer.h"
#include "chat/audio/ClockShortSoundPlayer.h"
#include "chat/audio/FileAudioBackend.h"
#include "chat/audio/WavFile.h"
#include "net/SingletonFileManager.h"
#include "platform/uikit/Animations.h"
#include "tests/chat/ChatTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

// The microphone permission and the audio category as a test wants them.
class FakeAudioSession : public AudioSession {
public:
    // deny refuses at the permission question; fail also refuses the category and the activation.
    enum class Mode { grant, deny, fail };
    Mode mode = Mode::grant;
    Permission permission = Permission::undetermined;
    int requests = 0;
    bool setCategoryPlayAndRecord() override { return mode != Mode::fail; }
    bool setActive() override { return mode != Mode::fail; }
    Permission recordPermission() const override { return permission; }
    // Answers before it returns, and the stored permission is already updated when the callback
    // runs.
    void requestRecordPermission(std::function<void(bool)> answer) override
    {
        ++requests;
        permission = mode == Mode::grant ? Permission::granted : Permission::denied;
        answer(mode == Mode::grant);
    }
};

// Short sounds on the test clock, each one written down.
class RecordingSounds : public ClockShortSoundPlayer {
public:
    QStringList played;
    void play(const QUrl& file, std::function<void(bool)> done) override
    {
        // Only the name without folder and extension is kept, so tests need not know where the
        // sounds lie.
        played << QFileInfo(file.path()).baseName();
        ClockShortSoundPlayer::play(file, std::move(done));
    }
};

// WAV files on the test clock, with the fake session and the written-down sounds.
class TestAudioBackend : public FileAudioBackend {
public:
    FakeAudioSession fakeSession;
    RecordingSounds recordingSounds;
    AudioSession& session() override { return fakeSession; }
    ShortSoundPlayer& sounds() override { return recordingSounds; }
};

// The chat screen as the audio manager sees it.
class FakeAudioDelegate : public QObject, public AudioManagerDelegate {
public:
    QStringList calls;
    std::function<void()> lastOk;
    // Guards finished, which the pool thread fills; mutable because finishedCount() is const and
    // still has to lock.
    mutable std::mutex mutex;
    QList<QPair<QUrl, int>> finished; // from the pool thread

    void showAudioAlert(
        const QString& title, const QString& message, std::function<void()> onOk) override
    {
        calls << QStringLiteral("alert %1 / %2").arg(title, message);
        lastOk = std::move(onOk);
    }
    void didFinishRecording(const QUrl& file, int seconds) override
    {
        std::lock_guard lock(mutex);
        finished.append({ file, seconds });
    }
    void updatePlaybackProgress(int row, const QString& text, double progress) override
    {
        // Three fixed decimals make the progress comparable as text, for example 0.1 as 0.100.
        calls << QStringLiteral("progress %1 %2 %3").arg(row).arg(text).arg(progress, 0, 'f', 3);
    }
    void playbackDidFinish(int row, const QString& text) override
    {
        calls << QStringLiteral("finish %1 %2").arg(row).arg(text);
    }
    void playbackDidStop(int row) override { calls << QStringLiteral("stop %1").arg(row); }
    void showMessage(const QString& text) override { calls << QStringLiteral("message ") + text; }
    int finishedCount() const
    {
        std::lock_guard lock(mutex);
        return int(finished.size());
    }
};

// The shared audio manager on test backends, the manual clock and instant animations.
struct AudioTest : ChatTest {
    // Borrowed from the manager, and invalid after any further setBackend().
    TestAudioBackend* backend = nullptr;
    FakeAudioDelegate delegate;

    void SetUp() override
    {
        ChatTest::SetUp();
        Animations::setInstant(true);
        auto made = std::make_unique<TestAudioBackend>();
        backend = made.get();
        AudioManager::shared().setBackend(std::move(made));
        // Passed twice because one object is both the QObject and the AudioManagerDelegate.
        AudioManager::shared().setDelegate(&delegate, &delegate);
        AudioPlayer::setSoundsFolder(QString());
    }
    void TearDown() override
    {
        // The delegate is a member of the fixture, so the manager must let go of it before the
        // fixture is destroyed.
        AudioManager::shared().setDelegate(nullptr, nullptr);
        AudioManager::shared().setBackend(std::make_unique<FileAudioBackend>());
        AudioPlayer::setSoundsFolder(QString());
        ChatTest::TearDown();
    }
    static QString tempFolder()
    {
        return QDir(SingletonFileManager::shared().documentsFolder()->toLocalFile())
            .filePath(QStringLiteral("tempDirectory"));
    }
    // A silent WAV of that many seconds in the temp folder.
    static QUrl note(const QString& name, int seconds)
    {
        // QFile does not create missing folders, so the folder has to come first.
        SingletonFileManager::shared().createFolder(DirectoryType::tempDirectory);
        const QString path = QDir(tempFolder()).filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        // The length is given in milliseconds: 65 seconds become 65000.
        out.write(WavFile::silence(qint64(seconds) * 1000));
        return QUrl::fromLocalFile(path);
    }
};
