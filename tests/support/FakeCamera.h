#pragma once

#include "platform/CameraDevices.h"
#include "platform/uikit/CameraCapture.h"

#include <QImage>
#include <QObject>
#include <QPointer>

class FakeCameraCapture;

// Stands in for the multimedia plugin's camera: a video input or none, and sessions the
// test drives (preview frames, the photo taken). Installs itself for its lifetime.
class FakeCamera : public QObject, public CameraDevices, public CameraCaptureFactory {
    Q_OBJECT
    Q_INTERFACES(CameraDevices CameraCaptureFactory)
public:
    explicit FakeCamera(bool hasVideoInput);
    ~FakeCamera() override;

    bool hasVideoInput;
    // The photo the next capture takes.
    QImage photo;

    bool hasCamera() const override { return hasVideoInput; }
    std::unique_ptr<CameraCapture> makeCapture() override;

    // The running session, if any.
    FakeCameraCapture* session() const { return current; }

private:
    FakeCameraCapture* current = nullptr;
    friend class FakeCameraCapture;
};

class FakeCameraCapture : public CameraCapture {
public:
    explicit FakeCameraCapture(FakeCamera* camera);
    ~FakeCameraCapture() override;

    bool started = false;
    int captures = 0;

    void start() override { started = true; }
    void capture() override;
    // A preview frame arrives.
    void sendFrame(const QImage& frame);
    // The camera stops working.
    void failCamera();

private:
    QPointer<FakeCamera> camera;
};
