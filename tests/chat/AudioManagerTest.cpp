/*
 * Drives the shared AudioManager through recording and playback, with WAV files on a manual clock
 * and a delegate that writes down its callbacks. Playback callbacks come while the clock is
 * advanced and are compared at once. A finished recording is reported from a pool thread, so tests
 * wait for it. The manager is a singleton, and the AudioTest fixture swaps its backend and
 * delegate around each test.
 */
#include "tests/chat/AudioTestSupport.h"

#include "ui/Localization.h"

namespace {

AudioManager& audio()
{
    return AudioManager::shared();
}

} // namespace

using AudioManagerTest = AudioTest;

TEST_F(AudioManagerTest, RecordingNamesRepeatTheSecondsAndNeverOverwrite)
{
    const QDateTime at(QDate(2026, 5, 3), QTime(14, 30, 7, 420), Qt::LocalTime);
    // The last group is the seconds again, padded to three digits: 14:30:07.420 ends in 07-007,
    // not in 07-420.
    EXPECT_EQ(AudioManager::recordingFileName(at, ".m4a"), "recording-2026-05-03-14-30-07-007.m4a");

    clock.setCurrentDateTime(at);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        audio().startRecording();
        ASSERT_TRUE(audio().audioRecorder());
        names << QFileInfo(audio().audioRecorder()->url().toLocalFile()).fileName();
        clock.advance(1200);
        audio().finishRecording(1);
        // Back to the same moment, so that the next recording wants a name already taken and has
        // to add -2, then -3.
        clock.setCurrentDateTime(at);
    }
    EXPECT_EQ(names,
        QStringList(
            { "recording-2026-05-03-14-30-07-007.wav", "recording-2026-05-03-14-30-07-007-2.wav",
                "recording-2026-05-03-14-30-07-007-3.wav" }));
    ASSERT_TRUE(waitFor([&] { return delegate.finishedCount() == 3; }));
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(QDir(tempFolder()).filePath(name))) << name.toStdString();
}

TEST_F(AudioManagerTest, RefusedOrBrokenMicrophoneRecordsNothingAndAsksOnce)
{
    for (const auto mode : { FakeAudioSession::Mode::deny, FakeAudioSession::Mode::fail }) {
        // A fresh backend per mode starts with an undetermined permission. The manager owns it and
        // drops the earlier one, so the backend pointer must be fetched again.
        audio().setBackend(std::make_unique<TestAudioBackend>());
        backend = static_cast<TestAudioBackend*>(&audio().backend());
        backend->fakeSession.mode = mode;
        delegate.calls.clear();
        audio().startRecording();
        ASSERT_TRUE(waitFor([&] { return !delegate.calls.isEmpty(); }));
        EXPECT_FALSE(audio().audioRecorder());
        EXPECT_FALSE(audio().recordPermissionGranted());
        // The whole list is compared, so a second alert would fail the test too.
        EXPECT_EQ(delegate.calls,
            QStringList({ "alert " + L("warning") + " / " + L("request_recording_permission") }));
        ASSERT_TRUE(delegate.lastOk);
        delegate.lastOk(); // opens the settings (nothing on the desktop)
    }
}

TEST_F(AudioManagerTest, FinishHandsTheWholeSecondsOverOnceAndKeepsTheFile)
{
    audio().startRecording();
    ASSERT_TRUE(audio().audioRecorder());
    EXPECT_TRUE(audio().isRecordTimerRunning());
    clock.advance(3000);
    audio().finishRecording(3.0);
    EXPECT_FALSE(audio().isRecordTimerRunning());
    ASSERT_TRUE(waitFor([&] { return delegate.finishedCount() == 1; }));
    const auto [file, seconds] = delegate.finished.first();
    EXPECT_EQ(seconds, 3);
    ASSERT_TRUE(QFileInfo::exists(file.toLocalFile()));
    // The file backend wrote a valid WAV as long as the recording was held.
    EXPECT_NEAR(WavFile::fileDuration(file.toLocalFile()).value_or(-1), 3.0, 0.001);
    QFile wav(file.toLocalFile());
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    // A plain PCM WAV header is 44 bytes long; bytes 8 to 15 hold the form type and the name of
    // the first chunk.
    const QByteArray header = wav.read(44);
    EXPECT_TRUE(header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt ");

    // A second finish, or a cancel, without a new recording leaves that file alone.
    audio().finishRecording(2);
    audio().cancelRecording();
    // Delivers whatever is still queued, so that a late second report would be counted.
    drainEvents();
    EXPECT_EQ(delegate.finishedCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(file.toLocalFile()));
}

TEST_F(AudioManagerTest, CancelDeletesTheRecordingAndTellsNobody)
{
    audio().startRecording();
    ASSERT_TRUE(audio().audioRecorder());
    // The path is taken while the recorder is there, to look for the file after the cancel.
    const QString path = audio().audioRecorder()->url().toLocalFile();
    clock.advance(2000);
    audio().cancelRecording();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(audio().isRecordTimerRunning());
    drainEvents();
    EXPECT_EQ(delegate.finishedCount(), 0);
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(AudioManagerTest, PlaybackReportsProgressAndEndsShowingTheLength)
{
    const QUrl file = note("long.wav", 65);
    audio().play(file, 0.0, 2);
    clock.advance(100);
    // 0.1 s of 65 s is 0.0015, shown as 0.002, while the text counts whole seconds.
    EXPECT_EQ(delegate.calls, QStringList({ "progress 2 00:00 0.002" }));
    clock.advance(30'000);
    // 30.1 s of 65 s gives 0.463.
    EXPECT_TRUE(delegate.calls.contains("progress 2 00:30 0.463"));
    delegate.calls.clear();
    clock.advance(35'000);
    // At 65.1 s the end has passed, and the text goes to the full length of 01:05 rather than back
    // to zero.
    EXPECT_EQ(delegate.calls.last(), "finish 2 01:05");
    EXPECT_FALSE(audio().currentPlayerIndexPath());
    EXPECT_FALSE(audio().isPlayTimerRunning());
    EXPECT_FALSE(audio().soundStopTimeInterval()); // at the end: no stop position
}

TEST_F(AudioManagerTest, AnotherRowStopsThePlayingOne)
{
    const QUrl first = note("one.wav", 10);
    const QUrl second = note("three.wav", 10);
    audio().play(first, 0.0, 1);
    clock.advance(2000);
    delegate.calls.clear();
    audio().play(second, 0.0, 3);
    // The stop for the old row has to come before anything about the new one.
    EXPECT_EQ(delegate.calls.first(), "stop 1");
    clock.advance(100);
    EXPECT_EQ(delegate.calls.last(), "progress 3 00:00 0.010");
    EXPECT_EQ(audio().currentPlayerIndexPath(), 3);
}

TEST_F(AudioManagerTest, PauseKeepsThePositionAndAPlayStartsFromTheGivenOne)
{
    const QUrl file = note("pause.wav", 10);
    audio().play(file, 0.0, 0);
    clock.advance(4000);
    audio().pausePlayback();
    EXPECT_NEAR(audio().soundStopTimeInterval().value_or(-1), 4.0, 0.01);
    EXPECT_FALSE(audio().isPlayTimerRunning());
    // The start argument wins over the remembered 4.0 s, so a caller who wants to resume must pass
    // the stop position.
    audio().play(file, 0.0, 0);
    EXPECT_NEAR(audio().player()->currentTime(), 0.0, 0.001);
}

TEST_F(AudioManagerTest, StartingARecordingPausesTheNoteAtItsPosition)
{
    const QUrl file = note("playing.wav", 10);
    audio().play(file, 0.0, 1);
    clock.advance(2500);
    audio().startRecording();
    ASSERT_TRUE(audio().audioRecorder());
    EXPECT_NEAR(audio().player()->currentTime(), 2.5, 0.01);
    EXPECT_FALSE(audio().isPlayTimerRunning());
    // A further second on the clock shows that the note really stands still while recording.
    clock.advance(1000);
    EXPECT_NEAR(audio().player()->currentTime(), 2.5, 0.01);
    audio().finishRecording(1);
}
