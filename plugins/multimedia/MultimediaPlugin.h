/*
 * Joins three factory interfaces in one plugin object, so audio and camera callers can share it.
 * Q_INTERFACES names all three because qobject_cast reaches only interfaces listed there, while
 * the plugin metadata carries the audio factory's IID alone.
 */
#pragma once

#include "chat/audio/AudioBackendFactory.h"
#include "platform/CameraDevices.h"
#include "platform/uikit/CameraCapture.h"

#include <QObject>

// Qt Multimedia: the audio backend, the camera check and camera sessions.
class MultimediaPlugin : public QObject,
                         public AudioBackendFactory,
                         public CameraDevices,
                         public CameraCaptureFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AudioBackendFactory_iid)
    Q_INTERFACES(AudioBackendFactory CameraDevices CameraCaptureFactory)
public:
    bool available() const override;
    std::unique_ptr<AudioBackend> makeBackend() override;
    bool hasCamera() const override;
    std::unique_ptr<CameraCapture> makeCapture() override;
};
