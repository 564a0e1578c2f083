/*
 * Feeds one camera into a capture session and passes on what comes out: live frames, stills and
 * failures. The constructor makes all the connections, start() turns the camera on, and capture()
 * only asks for a still, which arrives later through onCaptured. Callbacks that are not set are
 * skipped.
 */
#include "plugins/multimedia/QtCameraCapture.h"

#include <QVideoFrame>

QtCameraCapture::QtCameraCapture()
{
    session.setCamera(&camera);
    session.setImageCapture(&imageCapture);
    session.setVideoSink(&sink);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
        if (onFrame && f.isValid())
            onFrame(f.toImage());
    });
    QObject::connect(
        &imageCapture, &QImageCapture::imageCaptured, this, [this](int, const QImage& photo) {
            if (onCaptured)
                onCaptured(photo);
        });
    QObject::connect(&imageCapture, &QImageCapture::errorOccurred, this,
        [this](int, QImageCapture::Error, const QString& reason) { fail(reason); });
    QObject::connect(
        &camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& reason) {
            if (onCameraFailed)
                onCameraFailed(reason);
        });
}

QtCameraCapture::~QtCameraCapture()
{
    camera.stop();
}

void QtCameraCapture::start()
{
    camera.start();
}

void QtCameraCapture::capture()
{
    // A still asked for too early, such as before start(), is refused through onError within this
    // call.
    if (!imageCapture.isReadyForCapture()) {
        fail(QStringLiteral("The camera is not ready."));
        return;
    }
    imageCapture.capture();
}

void QtCameraCapture::fail(const QString& reason)
{
    if (onError)
        onError(reason);
}
