/*
 * Plays one short recording sound at a time through the audio manager's backend. Each request
 * takes a new ticket, and the backend's callback and the queued failure both end in finish, which
 * ignores a result whose ticket is no longer the current one.
 */
#include "chat/AudioPlayer.h"

#include "chat/AudioManager.h"

#include <QFile>
#include <QMetaObject>
#include <utility>

namespace {

QString& soundsFolder()
{
    static QString folder;
    return folder;
}

} // namespace

static void ensureSoundResources()
{
    // The sounds live in a static library; their resource is registered by hand.
    static const bool registered = [] {
        Q_INIT_RESOURCE(tavro_sounds);
        return true;
    }();
    (void)registered;
}

AudioPlayer::AudioPlayer(QObject* parent)
    : QObject(parent)
{
}

void AudioPlayer::setSoundsFolder(const QString& folder)
{
    soundsFolder() = folder;
}

QString AudioPlayer::soundPath(RecordSound sound)
{
    ensureSoundResources();
    const QString file = recordSoundResource(sound) + QStringLiteral(".wav");
    const QString path = soundsFolder().isEmpty()
        ? QString(QStringLiteral(":/sounds/") + file)
        : QString(soundsFolder() + QLatin1Char('/') + file);
    return QFile::exists(path) ? path : QString();
}

void AudioPlayer::playSound(RecordSound sound)
{
    // This drops the handler of an earlier sound, so a caller assigns didFinishPlaying after
    // playSound, not before it. Queued failures leave time for that.
    didFinishPlaying = nullptr;
    const quint64 ticket = ++current;
    const QString path = soundPath(sound);
    if (path.isEmpty()) {
        failLater(ticket);
        return;
    }
    AudioBackend& backend = AudioManager::shared().backend();
    if (!backend.session().setCategoryPlayAndRecord() || !backend.session().setActive()) {
        failLater(ticket);
        return;
    }
    const QUrl url = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                       : QUrl::fromLocalFile(path);
    // The backend can answer after this player has been destroyed; the guarded pointer is then
    // null and the answer is dropped.
    QPointer<AudioPlayer> self(this);
    backend.sounds().play(url, [self, ticket](bool success) {
        if (self)
            self->finish(success, ticket);
    });
}

void AudioPlayer::failLater(quint64 ticket)
{
    QMetaObject::invokeMethod(
        this, [this, ticket] { finish(false, ticket); }, Qt::QueuedConnection);
}

void AudioPlayer::finish(bool success, quint64 ticket)
{
    if (ticket != current)
        return;
    // The member is emptied before the handler runs, so the handler may start another sound and
    // set a new handler without losing it.
    if (auto done = std::exchange(didFinishPlaying, nullptr))
        done(success);
}
