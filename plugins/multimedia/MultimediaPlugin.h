#pragma once

#include "chat/audio/AudioBackendFactory.h"
#include "platform/CameraDevices.h"

#include <QObject>

// Qt Multimedia: the audio backend and the camera check.
class MultimediaPlugin : public QObject, public AudioBackendFactory, public CameraDevices {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AudioBackendFactory_iid)
    Q_INTERFACES(AudioBackendFactory CameraDevices)
public:
    bool available() const override;
    std::unique_ptr<AudioBackend> makeBackend() override;
    bool hasCamera() const override;
};
