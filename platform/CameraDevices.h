#pragma once

#include "platform/PluginLoader.h"

#include <QtPlugin>

// Whether the machine has a camera, from the multimedia plugin (loaded on first ask).
class CameraDevices {
public:
    virtual ~CameraDevices() = default;
    virtual bool hasCamera() const = 0;

    static inline const QString pluginName = QStringLiteral("tavro_multimedia");
    // Null when the plugin is missing: then there is no camera.
    static CameraDevices* shared() { return PluginLoader::load<CameraDevices>(pluginName); }
};

#define CameraDevices_iid "com.tavro.CameraDevices/1.0"
Q_DECLARE_INTERFACE(CameraDevices, CameraDevices_iid)
