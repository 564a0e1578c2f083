#include "plugins/multimedia/MultimediaPlugin.h"

#include "plugins/multimedia/QtAudioBackend.h"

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
