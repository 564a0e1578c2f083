/*
 * Plays one sound at a time and reports once how it went. play() keeps the completion in pending,
 * the status signal starts the sound when it has loaded, and the playing signal ends it. A sound
 * that is replaced reports false.
 */
#include "plugins/multimedia/QtShortSoundPlayer.h"

#include <QMetaObject>
#include <utility>

QtShortSoundPlayer::QtShortSoundPlayer()
{
    connect(&effect, &QSoundEffect::statusChanged, this, [this] {
        if (effect.status() == QSoundEffect::Error)
            end(false);
        else if (effect.status() == QSoundEffect::Ready && pending && !started)
            effect.play();
    });
    connect(&effect, &QSoundEffect::playingChanged, this, [this] {
        if (effect.isPlaying())
            started = true;
        else if (started)
            end(true);
    });
}

void QtShortSoundPlayer::play(const QUrl& file, std::function<void(bool)> done)
{
    if (pending) // a sound cut short by the next one still reports its end
        end(false);
    pending = std::move(done);
    // Cleared before stop(), so that the old sound falling silent is not taken for the end of the
    // new one.
    started = false;
    effect.stop();
    if (effect.source() == file && effect.status() == QSoundEffect::Ready) {
        effect.play();
        return;
    }
    effect.setSource(file);
    if (effect.status() == QSoundEffect::Error)
        end(false);
}

void QtShortSoundPlayer::end(bool success)
{
    // Never inside play(): the caller sets its completion after the call.
    if (auto done = std::exchange(pending, {}))
        QMetaObject::invokeMethod(
            this, [done, success] { done(success); }, Qt::QueuedConnection);
}
