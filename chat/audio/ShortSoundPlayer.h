#pragma once

#include <QUrl>
#include <functional>

// Plays the short recording sounds. done runs once on the main thread, never before
// play() has returned: true at the sound's end, false when it cannot play.
class ShortSoundPlayer {
public:
    virtual ~ShortSoundPlayer() = default;
    virtual void play(const QUrl& file, std::function<void(bool)> done) = 0;
};
