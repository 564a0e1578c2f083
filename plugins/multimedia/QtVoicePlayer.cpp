/*
 * Routes the media player to its audio output and calls onPlayedToEnd, if set, when an item has
 * run out.
 */
#include "plugins/multimedia/QtVoicePlayer.h"

QtVoicePlayer::QtVoicePlayer()
{
    output.setVolume(1.0);
    player.setAudioOutput(&output);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && onPlayedToEnd)
            onPlayedToEnd();
    });
}

void QtVoicePlayer::replaceItem(const QUrl& url)
{
    player.stop();
    player.setSource(url);
}
