#pragma once

#include <functional>

// The audio category and the microphone permission.
class AudioSession {
public:
    enum class Permission { undetermined, denied, granted };

    virtual ~AudioSession() = default;
    // Play and record, default mode, output to the speaker; false on failure.
    virtual bool setCategoryPlayAndRecord() = 0;
    virtual bool setActive() = 0;
    virtual Permission recordPermission() const = 0;
    // answer may run on any thread.
    virtual void requestRecordPermission(std::function<void(bool granted)> answer) = 0;
};
