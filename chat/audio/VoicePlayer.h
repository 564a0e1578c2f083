#pragma once

#include <QUrl>
#include <functional>

// The one voice-note player: one item at a time, positions in seconds.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    // A new item for url replaces the current one (paused, at its start).
    virtual void replaceItem(const QUrl& url) = 0;
    virtual bool hasItem() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    virtual double currentTime() const = 0;
    // The item's length (0 while unknown).
    virtual double duration() const = 0;
    // The item played to its end; runs on the main thread.
    std::function<void()> onPlayedToEnd;
};
