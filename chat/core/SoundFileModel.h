#pragma once

#include <QString>
#include <optional>

// A voice note on the device; shared by reference like the message that carries it.
struct SoundFileModel {
    QString soundName;
    double voiceDuration = 0;
    // Where playback was stopped, in seconds.
    std::optional<double> stopTime;
};
