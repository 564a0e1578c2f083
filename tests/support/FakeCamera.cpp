/*
 * Each capture session registers itself as its camera's current one, and the test plays the
 * hardware by firing whichever callbacks the session's user has set.
 */
#include "tests/support/FakeCamera.h"

#include "platform/PluginLoader.h"

FakeCamera::FakeCamera(bool videoInput)
    : hasVideoInput(videoInput)
{
    PluginLoader::replace(CameraDevices::pluginName, this);
}

FakeCamera::~FakeCamera()
{
    PluginLoader::reset(CameraDevices::pluginName);
}

std::unique_ptr<CameraCapture> FakeCamera::makeCapture()
{
    if (!hasVideoInput)
        return nullptr;
    return std::make_unique<FakeCameraCapture>(this);
}

FakeCameraCapture::FakeCameraCapture(FakeCamera* owner)
    : camera(owner)
{
    owner->current = this;
}

FakeCameraCapture::~FakeCameraCapture()
{
    // A newer session may hold the slot by now, so only the registered one clears it; the QPointer
    // reads null when the camera was destroyed first.
    if (camera && camera->current == this)
        camera->current = nullptr;
}

void FakeCameraCapture::capture()
{
    ++captures;
    if (onCaptured && camera)
        onCaptured(camera->photo);
}

void FakeCameraCapture::sendFrame(const QImage& frame)
{
    if (onFrame)
        onFrame(frame);
}

void FakeCameraCapture::failCamera()
{
    if (onCameraFailed)
        onCameraFailed(QStringLiteral("The camera was unplugged."));
}
