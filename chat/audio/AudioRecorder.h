#pragma once

#include <QUrl>

// One voice recording into one file, made by the audio backend.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;
    // Prepares and starts; false when nothing could be started.
    virtual bool record() = 0;
    virtual void stop() = 0;
    virtual bool isRecording() const = 0;
    virtual QUrl url() const = 0;
    // Removes the file (after stop()); false when nothing was removed.
    virtual bool deleteRecording() = 0;
};
