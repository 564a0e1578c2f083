#pragma once

#include <QUrl>

// The owner of a voice-note player (the message cell).
class PlayVoiceViewDelegate {
public:
    virtual ~PlayVoiceViewDelegate() = default;
    virtual void playVoice(const QUrl& url) = 0;
    virtual void deleteVoice() { }
};
