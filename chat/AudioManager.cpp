/*
 * Records voice messages and plays them back through a replaceable backend, with one recorder and
 * one player at a time. A recording needs permission, goes to a file in the temp folder, and when
 * finished is copied on a pool thread and reported to the delegate. Playback belongs to the table
 * row in currentRow, and progress, stop and end are reported for that row. A null session means
 * that permission hasn't been requested yet. The delegate is guarded by a mutex because the pool's
 * work reaches it too.
 */
#include "chat/AudioManager.h"

#include "app/Helper.h"
#include "app/ThemeManager.h"
#include "chat/MessagesTableView.h"
#include "chat/PlayVoiceView.h"
#include "chat/SendingMessageTableViewCell.h"
#include "net/SingletonFileManager.h"
#include "ui/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

AudioManager& AudioManager::shared()
{
    // Never deleted, so no destructor runs at program exit after things it uses are gone.
    static AudioManager* instance = new AudioManager;
    return *instance;
}

void AudioManager::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // All that came from the old backend is dropped before the backend is replaced, as session
    // only points to an object obtained from it. With session null, the next recording asks for
    // permission again.
    recordTimer.cancel();
    playTimer.cancel();
    recorder.reset();
    recordingActive = false;
    voicePlayer.reset();
    session = nullptr;
    lastRecording.reset();
    stopTime.reset();
    currentRow.reset();
    observingEnd = false;
    audioBackend = std::move(backend);
}

AudioBackend& AudioManager::backend()
{
    // Made on first use, so a backend given to setBackend beforehand takes the place of the
    // configured one.
    if (!audioBackend)
        audioBackend = AudioBackend::fromConfig();
    return *audioBackend;
}

void AudioManager::setDelegate(QObject* owner, AudioManagerDelegate* delegate)
{
    std::lock_guard lock(delegateMutex);
    // The link to the former owner is cut first; otherwise its later destruction would clear the
    // new owner's delegate.
    disconnect(ownerGone);
    delegateOwner = owner;
    // Without an owner no delegate is kept, because nothing would tell when it goes away.
    audioDelegate = owner ? delegate : nullptr;
    if (owner) {
        ownerGone = connect(owner, &QObject::destroyed, this, [this] {
            std::lock_guard lock(delegateMutex);
            audioDelegate = nullptr;
        });
    }
}

AudioManagerDelegate* AudioManager::delegate() const
{
    std::lock_guard lock(delegateMutex);
    return delegateOwner ? audioDelegate : nullptr;
}

// Recording

QString AudioManager::recordingFileName(const QDateTime& at, const QString& extension)
{
    // The last group repeats the second, padded to three digits; it isn't milliseconds. At
    // 14:05:09 the name ends in 14-05-09-009 and the extension.
    const QString seconds = QStringLiteral("%1").arg(at.time().second(), 3, 10, QLatin1Char('0'));
    return QStringLiteral("recording-") + at.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss-"))
        + seconds + extension;
}

bool AudioManager::recordPermissionGranted() const
{
    return session && session->recordPermission() == AudioSession::Permission::granted;
}

// With a session it clears what the last recording left; without one it requests permission.
// Playback is paused in both cases.
void AudioManager::resetRecorder()
{
    if (session) {
        recordTimer.cancel();
        playTimer.cancel();
        lastRecording.reset();
        stopTime.reset();
    } else {
        requestRecordPermission();
    }
    if (voicePlayer)
        pausePlayback();
}

void AudioManager::startRecording()
{
    // Must be read before resetRecorder, which sets session and so hides that this was the first
    // use.
    const bool askedNow = !session;
    resetRecorder();
    if (!recordPermissionGranted()) {
        // The first use has just asked; asking again would show a second alert.
        if (!askedNow)
            requestRecordPermission();
        return;
    }
    SingletonFileManager& files = SingletonFileManager::shared();
    const std::optional<QUrl> documents = files.documentsFolder();
    if (!documents)
        return;
    files.createFolder(DirectoryType::tempDirectory);
    const QString folder
        = QDir(documents->toLocalFile()).filePath(directoryName(DirectoryType::tempDirectory));
    // Two recordings within one second would share the name: the later one gets a
    // number instead of overwriting the first.
    const QString extension = backend().fileExtension();
    // Built without the extension so that a number can go in front of it: base, then base-2, then
    // base-3, until a name is free.
    const QString base = recordingFileName(Clock::shared().currentDateTime(), QString());
    QString name = base + extension;
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = base + QStringLiteral("-%1").arg(n) + extension;

    std::unique_ptr<AudioRecorder> made
        = backend().makeRecorder(QUrl::fromLocalFile(QDir(folder).filePath(name)));
    // The new recorder is taken over only once it runs, so a failed start leaves recorder and
    // recordingActive untouched.
    if (!made || !made->record())
        return;
    recorder = std::move(made);
    recordingActive = true;
    scheduleRecordTick();
}

void AudioManager::scheduleRecordTick()
{
    // It only keeps time, as the strip's own timer shows the duration.
    recordTimer = Clock::shared().schedule(recordTick, this, [this] { scheduleRecordTick(); });
}

void AudioManager::finishRecording(double duration)
{
    // Only a recording that began and still runs: a lift before the start sound ended
    // must not hand the previous file over again.
    if (!recorder || !recordingActive || !recorder->isRecording()) {
        return;
    }
    // Cleared at once, so a second call returns at the check above and the file is handed over a
    // single time.
    recordingActive = false;
    recorder->stop();
    recordTimer.cancel();
    // The length passed on below is cut to whole seconds, not rounded: 4.9 becomes 4.
    lastRecording = recorder->url();
    if (!lastRecording->isEmpty())
        saveRecording(*lastRecording, int(duration));
}

void AudioManager::cancelRecording()
{
    // As with finishing: the file of an earlier recording stays.
    if (!recorder || !recordingActive || !recorder->isRecording())
        return;
    recordingActive = false;
    recorder->stop();
    recordTimer.cancel();
    // Deleted after the recorder has stopped; nothing is saved and the delegate isn't called.
    recorder->deleteRecording();
}

void AudioManager::saveRecording(const QUrl& file, int seconds)
{
    // The copy runs on a pool thread to keep file work off the caller. Its callback holds the lock
    // through didFinishRecording, so the owner's destroyed handler, which needs the same lock,
    // can't clear the delegate in the middle of the call.
    QThreadPool::globalInstance()->start([this, file, seconds] {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        SingletonFileManager::shared().copyFile(
            file, name, DirectoryType::tempDirectory, [this, seconds](std::optional<QUrl> copied) {
                if (!copied)
                    return;
                std::lock_guard lock(delegateMutex);
                if (delegateOwner && audioDelegate)
                    audioDelegate->didFinishRecording(*copied, seconds);
            });
    });
}

void AudioManager::requestRecordPermission()
{
    // Set even if activation fails or the user refuses: it records that permission was requested,
    // while recordPermissionGranted tells whether it was given.
    session = &backend().session();
    if (!session->setCategoryPlayAndRecord() || !session->setActive()) {
        showPermissionAlert();
        return;
    }
    if (session->recordPermission() == AudioSession::Permission::granted)
        return;
    // The answer can arrive on another thread, so it is queued to the application's thread, and
    // the guarded pointer is tested there.
    QPointer<AudioManager> self(this);
    session->requestRecordPermission([self](bool granted) {
        QMetaObject::invokeMethod(
            qApp,
            [self, granted] {
                if (self)
                    self->handleRecordPermission(granted);
            },
            Qt::QueuedConnection);
    });
}

// A grant starts no recording, as the startRecording call that asked has already returned; it has
// to be called again.
void AudioManager::handleRecordPermission(bool granted)
{
    if (!granted)
        showPermissionAlert();
}

void AudioManager::showPermissionAlert()
{
    // Queued, so the alert comes after the current call has returned, and the delegate is looked
    // up at that time.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (AudioManagerDelegate* d = delegate())
                d->showAudioAlert(L(QStringLiteral("warning")),
                    L(QStringLiteral("request_recording_permission")),
                    [] { Helper::openAppSettings(); });
        },
        Qt::QueuedConnection);
}

// Playback

void AudioManager::play(const QUrl& url, std::optional<double> from, int row)
{
    // The old row is stopped and reported before the new one takes over. With row 2 playing and
    // row 5 chosen, playbackDidStop(2) runs while currentRow is still 2.
    if (currentRow && *currentRow != row) {
        if (AudioManagerDelegate* d = delegate()) {
            const int previous = *currentRow;
            stopPlayer();
            d->playbackDidStop(previous);
        }
    }
    currentRow = row;
    startPlayer(url, from);
}

void AudioManager::startPlayer(const QUrl& url, std::optional<double> from)
{
    playTimer.cancel();
    // One player is made and reused; each start only replaces its item.
    if (!voicePlayer)
        voicePlayer = backend().makePlayer();
    voicePlayer->replaceItem(url);
    if (from)
        voicePlayer->seek(*from);
    // stopPlayer clears this flag, so an end signal that arrives after a stop isn't taken for a
    // finished playback.
    observingEnd = true;
    voicePlayer->onPlayedToEnd = [this] {
        if (observingEnd)
            finishPlayback();
    };
    voicePlayer->play();
    startPlayTimer();
}

void AudioManager::startPlayTimer()
{
    playTimer = Clock::shared().schedule(playTick, this, [this] {
        // Scheduled again before the progress update, so that a delegate which stops playback
        // during the update cancels the new timer too.
        startPlayTimer();
        updatePlayerProgress();
    });
}

std::pair<QString, double> AudioManager::currentPositionInfo() const
{
    if (!voicePlayer || !voicePlayer->hasItem())
        return { QString(), 0.0 };
    const double now = voicePlayer->currentTime();
    const double length = voicePlayer->duration();
    // Progress is a fraction, 15 of 60 giving 0.25. A length of zero gives 0.0 instead of a
    // division by zero.
    return { ThemeManager::formatMinutesSeconds(now), length > 0 ? now / length : 0.0 };
}

void AudioManager::updatePlayerProgress()
{
    const auto [text, progress] = currentPositionInfo();
    if (AudioManagerDelegate* d = delegate(); d && currentRow)
        d->updatePlaybackProgress(*currentRow, text, progress);
}

void AudioManager::stopPlayer()
{
    playTimer.cancel();
    // A stop midway keeps its place, a stop at the end rewinds. At 12 of 30 the player seeks to 12
    // and stopTime is 12; at 30 of 30 it seeks to 0 and stopTime is empty.
    std::optional<double> stoppedAt;
    if (voicePlayer && voicePlayer->hasItem()
        && voicePlayer->currentTime() != voicePlayer->duration())
        stoppedAt = voicePlayer->currentTime();
    if (voicePlayer) {
        voicePlayer->pause();
        voicePlayer->seek(stoppedAt.value_or(0));
    }
    stopTime = stoppedAt;
    observingEnd = false;
}

void AudioManager::pausePlayback()
{
    stopPlayer();
    // The row stays set after a pause, unlike after finishPlayback, so it can still be reported
    // when another row starts.
    if (!currentRow)
        return;
    const auto [text, progress] = currentPositionInfo();
    AudioManagerDelegate* d = delegate();
    MessagesTableView* table = d ? d->messagesTableView() : nullptr;
    if (!table)
        return;
    // Only a visible row has a cell to change; for others nothing is drawn here.
    if (SendingMessageTableViewCell* cell = table->visibleCell(*currentRow)) {
        cell->voiceView()->update(text, progress);
        cell->voiceView()->setPlaying(false);
    }
}

void AudioManager::finishPlayback()
{
    // Stopping first cancels the timer, so no progress tick follows the finish. The text then
    // shows the full length, not the position.
    stopPlayer();
    if (AudioManagerDelegate* d = delegate(); d && currentRow) {
        const QString text = voicePlayer && voicePlayer->hasItem()
            ? ThemeManager::formatMinutesSeconds(voicePlayer->duration())
            : QStringLiteral("00:00");
        d->playbackDidFinish(*currentRow, text);
    }
    // With no current row, playing another one later sends no playbackDidStop for this finished
    // one.
    currentRow.reset();
}
