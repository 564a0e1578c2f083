#pragma once

#include "platform/uikit/CameraCapture.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QObject>
#include <QVideoSink>

// A camera session on Qt Multimedia: the default video input into a capture session,
// its frames through a video sink, stills through QImageCapture.
class QtCameraCapture : public QObject, public CameraCapture {
public:
    QtCameraCapture();
    ~QtCameraCapture() override;

    void start() override;
    void capture() override;

private:
    void fail(const QString& reason);

    QMediaCaptureSession session;
    QCamera camera;
    QImageCapture imageCapture;
    QVideoSink sink;
};
