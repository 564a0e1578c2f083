/*
 * Declares a player that converts between the interface's seconds and Qt's milliseconds.
 */
#pragma once

#include "chat/audio/VoicePlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

// The voice-note player on Qt Multimedia, at full volume.
class QtVoicePlayer : public QObject, public VoicePlayer {
public:
    QtVoicePlayer();
    void replaceItem(const QUrl& url) override;
    bool hasItem() const override { return !player.source().isEmpty(); }
    void play() override { player.play(); }
    void pause() override { player.pause(); }
    // The fraction of a millisecond is cut off: 1.2346 s becomes 1234.
    void seek(double seconds) override { player.setPosition(qint64(seconds * 1000)); }
    double currentTime() const override { return double(player.position()) / 1000.0; }
    double duration() const override { return double(player.duration()) / 1000.0; }

private:
    // Declared before player, so that it outlives it on destruction.
    QAudioOutput output;
    QMediaPlayer player;
};
