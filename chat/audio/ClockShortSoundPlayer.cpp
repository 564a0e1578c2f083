/*
 * Reads a sound's length from its WAV data and reports the end through the app's clock after that
 * time, with no output.
 */
#include "chat/audio/ClockShortSoundPlayer.h"

#include "chat/audio/WavFile.h"
#include "platform/Clock.h"

#include <QFile>
#include <QMetaObject>
#include <cmath>

void ClockShortSoundPlayer::play(const QUrl& file, std::function<void(bool)> done)
{
    // Resource paths (":/sounds/...") come as qrc URLs.
    const QString path = file.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + file.path()
                                                               : file.toLocalFile();
    QFile in(path);
    const std::optional<double> length
        = in.open(QIODevice::ReadOnly) ? WavFile::duration(in.readAll()) : std::nullopt;
    if (!length) {
        // Queued, so that done still runs after play() has returned.
        QMetaObject::invokeMethod(
            this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    // Rounded up so the end never comes early: 0.0801 s waits 81 ms.
    Clock::shared().schedule(int(std::ceil(*length * 1000.0)), this, [done] { done(true); });
}
