#pragma once

#include "chat/audio/AudioRecorder.h"

// Records a 12 kHz mono 16-bit WAV of silence as long as it was held, timed on the
// app's clock: the recorder of machines without a microphone.
class WavFileRecorder : public AudioRecorder {
public:
    explicit WavFileRecorder(const QUrl& file);
    bool record() override;
    void stop() override;
    bool isRecording() const override { return recording; }
    QUrl url() const override { return file; }
    bool deleteRecording() override;

private:
    QUrl file;
    bool recording = false;
    qint64 startedAt = 0;
};
