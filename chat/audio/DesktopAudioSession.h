#pragma once

#include "chat/audio/AudioSession.h"

// The desktop has no audio category and no permission prompt: both succeed whenever
// the backend can record.
class DesktopAudioSession : public AudioSession {
public:
    explicit DesktopAudioSession(bool canRecord = true)
        : canRecord(canRecord)
    {
    }
    bool setCategoryPlayAndRecord() override { return canRecord; }
    bool setActive() override { return canRecord; }
    Permission recordPermission() const override
    {
        return canRecord ? Permission::granted : Permission::denied;
    }
    void requestRecordPermission(std::function<void(bool)> answer) override { answer(canRecord); }

private:
    bool canRecord;
};
