/*
 * Declares a player of one sound at a time, with a completion for each.
 */
#pragma once

#include "chat/audio/ShortSoundPlayer.h"

#include <QObject>
#include <QSoundEffect>

// The recording sounds through QSoundEffect.
class QtShortSoundPlayer : public QObject, public ShortSoundPlayer {
public:
    QtShortSoundPlayer();
    void play(const QUrl& file, std::function<void(bool)> done) override;

private:
    void end(bool success);

    QSoundEffect effect;
    std::function<void(bool)> pending;
    // True once the current sound was seen playing.
    bool started = false;
};
