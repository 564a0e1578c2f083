#pragma once

#include "chat/audio/AudioBackend.h"
#include "chat/audio/ClockShortSoundPlayer.h"
#include "chat/audio/DesktopAudioSession.h"

// WAV files timed on the app's clock: machines without audio devices, and the tests.
class FileAudioBackend : public AudioBackend {
public:
    QString name() const override { return QStringLiteral("file"); }
    QString fileExtension() const override { return QStringLiteral(".wav"); }
    std::unique_ptr<AudioRecorder> makeRecorder(const QUrl& file) override;
    std::unique_ptr<VoicePlayer> makePlayer() override;
    ShortSoundPlayer& sounds() override { return shortSounds; }
    AudioSession& session() override { return desktopSession; }

private:
    ClockShortSoundPlayer shortSounds;
    DesktopAudioSession desktopSession;
};
