/*
 * Makes a new clock-timed recorder or player on each call, owned by the caller; a non-local URL
 * gets no recorder.
 */
#include "chat/audio/FileAudioBackend.h"

#include "chat/audio/ClockVoicePlayer.h"
#include "chat/audio/WavFileRecorder.h"

std::unique_ptr<AudioRecorder> FileAudioBackend::makeRecorder(const QUrl& file)
{
    if (!file.isLocalFile())
        return nullptr;
    return std::make_unique<WavFileRecorder>(file);
}

std::unique_ptr<VoicePlayer> FileAudioBackend::makePlayer()
{
    return std::make_unique<ClockVoicePlayer>();
}
