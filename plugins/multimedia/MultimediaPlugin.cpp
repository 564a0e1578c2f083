/*
 * Makes a new audio backend or camera session at each call, and asks Qt for the cameras present at
 * that moment.
 */
#include "plugins/multimedia/MultimediaPlugin.h"

#include "plugins/multimedia/QtAudioBackend.h"
#include "plugins/multimedia/QtCameraCapture.h"

#include <QCameraDevice>
#include <QMediaDevices>

bool MultimediaPlugin::available() const
{
    return QtAudioBackend::available();
}

std::unique_ptr<AudioBackend> MultimediaPlugin::makeBackend()
{
    return std::make_unique<QtAudioBackend>();
}

bool MultimediaPlugin::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<CameraCapture> MultimediaPlugin::makeCapture()
{
    // Without a camera the caller gets null and must check for it.
    if (!hasCamera())
        return nullptr;
    return std::make_unique<QtCameraCapture>();
}
