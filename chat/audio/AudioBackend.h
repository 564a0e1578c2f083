#pragma once

#include "chat/audio/AudioRecorder.h"
#include "chat/audio/AudioSession.h"
#include "chat/audio/ShortSoundPlayer.h"
#include "chat/audio/VoicePlayer.h"

#include <QString>
#include <QUrl>
#include <memory>

// Where recordings, voice notes and short sounds go: Qt Multimedia on a machine with
// audio devices, WAV files timed on the app's clock elsewhere.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual QString name() const = 0;
    // Of recording files: ".m4a" or ".wav".
    virtual QString fileExtension() const = 0;
    // A recorder for the file; none when it cannot be made.
    virtual std::unique_ptr<AudioRecorder> makeRecorder(const QUrl& file) = 0;
    virtual std::unique_ptr<VoicePlayer> makePlayer() = 0;
    virtual ShortSoundPlayer& sounds() = 0;
    virtual AudioSession& session() = 0;

    // The "audioBackend" setting: "qt", "file", or "auto" (also when absent or unknown):
    // qt when an input, an output and the AAC encoder exist, else file. Logs the choice.
    // Without the multimedia plugin it is always file.
    static std::unique_ptr<AudioBackend> fromConfig();
};
