#pragma once

#include "chat/audio/AudioBackend.h"
#include "chat/audio/DesktopAudioSession.h"
#include "plugins/multimedia/QtShortSoundPlayer.h"

// Qt Multimedia: the default microphone and speaker.
class QtAudioBackend : public AudioBackend {
public:
    QString name() const override { return QStringLiteral("qt"); }
    QString fileExtension() const override { return QStringLiteral(".m4a"); }
    std::unique_ptr<AudioRecorder> makeRecorder(const QUrl& file) override;
    std::unique_ptr<VoicePlayer> makePlayer() override;
    ShortSoundPlayer& sounds() override { return shortSounds; }
    AudioSession& session() override { return desktopSession; }

    // An input, an output and an AAC encoder exist.
    static bool available();

private:
    QtShortSoundPlayer shortSounds;
    DesktopAudioSession desktopSession;
};
