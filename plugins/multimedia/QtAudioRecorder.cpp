/*
 * Records mono AAC into an MPEG-4 file through a capture session wired up once in the constructor.
 */
#include "plugins/multimedia/QtAudioRecorder.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaFormat>

QtAudioRecorder::QtAudioRecorder(const QUrl& url)
    : file(url)
{
    session.setAudioInput(&input);
    session.setRecorder(&recorder);
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    recorder.setMediaFormat(format);
    // A device that refuses 12 kHz records at the nearest rate it takes.
    const QAudioDevice device = input.device();
    // Clamps 12000 to the device's range: 8000 to 48000 gives 12000, a minimum of 44100 gives
    // 44100.
    const int rate = device.isNull()
        ? 12000
        : qBound(device.minimumSampleRate(), 12000, device.maximumSampleRate());
    recorder.setAudioSampleRate(rate);
    recorder.setAudioChannelCount(1);
    recorder.setQuality(QMediaRecorder::HighQuality);
    recorder.setOutputLocation(file);
}

bool QtAudioRecorder::record()
{
    if (!recorder.isAvailable())
        return false;
    recorder.record();
    // Reports only an error already known when record() returns.
    return recorder.error() == QMediaRecorder::NoError;
}

void QtAudioRecorder::stop()
{
    recorder.stop();
}

bool QtAudioRecorder::isRecording() const
{
    return recorder.recorderState() == QMediaRecorder::RecordingState;
}

bool QtAudioRecorder::deleteRecording()
{
    // Qt may write under another name than requested, so the actual location wins; the requested
    // one serves while that is empty.
    const QUrl written = recorder.actualLocation().isEmpty() ? file : recorder.actualLocation();
    return QFile::remove(written.toLocalFile());
}
