/*
 * Simulates playback by keeping a start position and a start time, from which the current time is
 * computed, while one scheduled call marks the end.
 */
#include "chat/audio/ClockVoicePlayer.h"

#include "chat/audio/WavFile.h"

#include <cmath>

void ClockVoicePlayer::replaceItem(const QUrl& url)
{
    // Otherwise the old item's end would fire during the new one.
    end.cancel();
    playing = false;
    position = 0;
    item = true;
    length = WavFile::fileDuration(url.toLocalFile()).value_or(0);
}

double ClockVoicePlayer::currentTime() const
{
    if (!playing)
        return position;
    // Started at 4 s and 2500 ms ago gives 6.5, capped at the length.
    return qMin(length, position + double(Clock::shared().now() - startedAt) / 1000.0);
}

void ClockVoicePlayer::play()
{
    if (!item || playing)
        return;
    playing = true;
    startedAt = Clock::shared().now();
    scheduleEnd();
}

void ClockVoicePlayer::scheduleEnd()
{
    end.cancel();
    const int left = int(std::ceil(qMax(0.0, length - position) * 1000.0));
    end = Clock::shared().schedule(left, this, [this] {
        // State is settled before the callback, so it may seek or play again.
        playing = false;
        position = length;
        if (onPlayedToEnd)
            onPlayedToEnd();
    });
}

void ClockVoicePlayer::pause()
{
    if (!playing)
        return;
    // Read while playing is still true; afterwards currentTime() would return the old start
    // position.
    position = currentTime();
    playing = false;
    end.cancel();
}

void ClockVoicePlayer::seek(double seconds)
{
    if (!item)
        return;
    const bool wasPlaying = playing;
    position = qBound(0.0, seconds, length);
    if (wasPlaying) {
        startedAt = Clock::shared().now();
        scheduleEnd();
    }
}
