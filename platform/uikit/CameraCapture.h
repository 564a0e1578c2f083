#pragma once

#include "platform/PluginLoader.h"

#include <QImage>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

// One camera session for taking a still photo: preview frames while it runs, then the
// photo. Callbacks run on the thread that made the session.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    std::function<void(const QImage& frame)> onFrame;
    std::function<void(const QImage& photo)> onCaptured;
    // A photo could not be taken; the camera goes on.
    std::function<void(const QString& reason)> onError;
    // The camera itself stopped (unplugged, taken by another program, refused): no
    // preview or photo comes any more.
    std::function<void(const QString& reason)> onCameraFailed;

    // Starts the camera and its preview.
    virtual void start() = 0;
    // Takes a photo; answers through onCaptured or onError.
    virtual void capture() = 0;
};

// Makes camera sessions on the machine's default video input (the multimedia plugin,
// loaded on first use).
class CameraCaptureFactory {
public:
    virtual ~CameraCaptureFactory() = default;
    // Null when there is no video input.
    virtual std::unique_ptr<CameraCapture> makeCapture() = 0;

    static inline const QString pluginName = QStringLiteral("tavro_multimedia");
    // Null when the plugin is missing.
    static CameraCaptureFactory* shared()
    {
        return PluginLoader::load<CameraCaptureFactory>(pluginName);
    }
};

#define CameraCaptureFactory_iid "com.tavro.CameraCaptureFactory/1.0"
Q_DECLARE_INTERFACE(CameraCaptureFactory, CameraCaptureFactory_iid)
