#pragma once

#include "chat/audio/VoicePlayer.h"
#include "platform/Clock.h"

#include <QObject>

// Plays a WAV for the length in its header on the app's clock, without sound; any
// other file ends at once.
class ClockVoicePlayer : public QObject, public VoicePlayer {
public:
    void replaceItem(const QUrl& url) override;
    bool hasItem() const override { return item; }
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    double currentTime() const override;
    double duration() const override { return length; }

private:
    void scheduleEnd();

    bool item = false;
    bool playing = false;
    double length = 0;
    double position = 0; // while paused; the start position while playing
    qint64 startedAt = 0;
    Clock::Handle end;
};
