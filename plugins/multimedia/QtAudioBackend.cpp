/*
 * Makes recorders and players, and checks that the devices and the encoder exist.
 */
#include "plugins/multimedia/QtAudioBackend.h"

#include "plugins/multimedia/QtAudioRecorder.h"
#include "plugins/multimedia/QtVoicePlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaFormat>

std::unique_ptr<AudioRecorder> QtAudioBackend::makeRecorder(const QUrl& file)
{
    // Recordings are removed by local path, so other URLs get null.
    if (!file.isLocalFile())
        return nullptr;
    return std::make_unique<QtAudioRecorder>(file);
}

std::unique_ptr<VoicePlayer> QtAudioBackend::makePlayer()
{
    return std::make_unique<QtVoicePlayer>();
}

bool QtAudioBackend::available()
{
    if (QMediaDevices::audioInputs().isEmpty() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    // Asks about encoding, since being able to play AAC does not imply recording it.
    QMediaFormat mp4(QMediaFormat::MPEG4);
    return mp4.supportedAudioCodecs(QMediaFormat::Encode).contains(QMediaFormat::AudioCodec::AAC);
}
