/*
 * Writes an empty WAV at the start and replaces it on stop() with silence as long as the time
 * between the two calls.
 */
#include "chat/audio/WavFileRecorder.h"

#include "chat/audio/WavFile.h"
#include "platform/Clock.h"

#include <QFile>

WavFileRecorder::WavFileRecorder(const QUrl& url)
    : file(url)
{
}

bool WavFileRecorder::record()
{
    // The file exists from the start, as a real recorder's does.
    QFile out(file.toLocalFile());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    out.write(WavFile::silence(0));
    // Set only once the file has opened, so after a failed first record() stop() does nothing.
    startedAt = Clock::shared().now();
    recording = true;
    return true;
}

void WavFileRecorder::stop()
{
    if (!recording)
        return;
    recording = false;
    QFile out(file.toLocalFile());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(WavFile::silence(Clock::shared().now() - startedAt));
}

bool WavFileRecorder::deleteRecording()
{
    return QFile::remove(file.toLocalFile());
}
