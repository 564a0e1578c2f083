#pragma once

#include "chat/audio/AudioRecorder.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>

// AAC in MPEG-4 at 12 kHz mono, high quality, from the default microphone.
class QtAudioRecorder : public AudioRecorder {
public:
    explicit QtAudioRecorder(const QUrl& file);
    bool record() override;
    void stop() override;
    bool isRecording() const override;
    QUrl url() const override { return file; }
    bool deleteRecording() override;

private:
    QUrl file;
    QAudioInput input;
    QMediaCaptureSession session;
    QMediaRecorder recorder;
};
