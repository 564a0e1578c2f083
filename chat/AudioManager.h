#pragma once

#include "chat/audio/AudioBackend.h"
#include "chat/core/AudioManagerDelegate.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// The app-wide voice recorder and player: one recording or one voice note at a time.
// Rows are the chat table's rows (0 is the newest message). Main thread only, except
// that a finished recording reaches the delegate from the global pool.
class AudioManager : public QObject {
    Q_OBJECT
public:
    static AudioManager& shared();

    // The first use takes the configured backend; tests put theirs in.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();

    // owner is the QObject behind delegate; the manager forgets it when it goes.
    void setDelegate(QObject* owner, AudioManagerDelegate* delegate);
    AudioManagerDelegate* delegate() const;

    // Recording.
    void startRecording();
    void finishRecording(double duration);
    void requestRecordPermission();
    void handleRecordPermission(bool granted);
    // The input bar's cancel: stops the recorder and deletes its file.
    void cancelRecording();
    AudioSession* recordingSession() const { return session; }
    bool recordPermissionGranted() const;
    AudioRecorder* audioRecorder() const { return recorder.get(); }
    const std::optional<QUrl>& recorderURL() const { return lastRecording; }
    bool isRecordTimerRunning() const { return recordTimer.isPending(); }
    // "recording-yyyy-MM-dd-HH-mm-ss-sss" and the extension; "sss" is the seconds again,
    // on three digits.
    static QString recordingFileName(const QDateTime& at, const QString& extension);

    // Playback.
    void play(const QUrl& url, std::optional<double> from, int row);
    void pausePlayback();
    void stopPlayer();
    VoicePlayer* player() const { return voicePlayer.get(); }
    std::optional<double> soundStopTimeInterval() const { return stopTime; }
    std::optional<int> currentPlayerIndexPath() const { return currentRow; }
    // Rows inserted above the playing one move it down (the chat screen keeps it on
    // its message).
    void setCurrentPlayerIndexPath(std::optional<int> row) { currentRow = row; }
    bool isPlayTimerRunning() const { return playTimer.isPending(); }
    // The position as "MM:SS" and the played fraction (empty and 0 without an item).
    std::pair<QString, double> currentPositionInfo() const;

    static constexpr int recordTick = 1000;
    static constexpr int playTick = 100;

private:
    AudioManager() = default;
    void resetRecorder();
    void scheduleRecordTick();
    void saveRecording(const QUrl& file, int seconds);
    void startPlayer(const QUrl& url, std::optional<double> from);
    void startPlayTimer();
    void updatePlayerProgress();
    void finishPlayback();
    void showPermissionAlert();

    std::unique_ptr<AudioBackend> audioBackend;
    AudioSession* session = nullptr;
    std::unique_ptr<AudioRecorder> recorder;
    // A recording began by startRecording and not finished or cancelled since.
    bool recordingActive = false;
    Clock::Handle recordTimer;
    std::optional<QUrl> lastRecording;
    std::unique_ptr<VoicePlayer> voicePlayer;
    std::optional<double> stopTime;
    Clock::Handle playTimer;
    bool observingEnd = false;
    std::optional<int> currentRow;

    mutable std::mutex delegateMutex; // the pool thread reads the delegate too
    QPointer<QObject> delegateOwner;
    AudioManagerDelegate* audioDelegate = nullptr;
    QMetaObject::Connection ownerGone;
};
