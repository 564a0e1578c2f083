#pragma once

#include "chat/audio/ShortSoundPlayer.h"

#include <QObject>

// "Plays" a short WAV silently for its length on the app's clock.
class ClockShortSoundPlayer : public QObject, public ShortSoundPlayer {
public:
    void play(const QUrl& file, std::function<void(bool)> done) override;
};
