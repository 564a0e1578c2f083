#pragma once

#include "chat/audio/AudioBackend.h"
#include "platform/PluginLoader.h"

#include <QtPlugin>

// The Qt Multimedia audio backend, from the multimedia plugin (loaded on first use).
class AudioBackendFactory {
public:
    virtual ~AudioBackendFactory() = default;
    // An input, an output and the AAC encoder exist.
    virtual bool available() const = 0;
    virtual std::unique_ptr<AudioBackend> makeBackend() = 0;

    static inline const QString pluginName = QStringLiteral("tavro_multimedia");
    // Null when the plugin is missing.
    static AudioBackendFactory* shared()
    {
        return PluginLoader::load<AudioBackendFactory>(pluginName);
    }
};

#define AudioBackendFactory_iid "com.tavro.AudioBackendFactory/1.0"
Q_DECLARE_INTERFACE(AudioBackendFactory, AudioBackendFactory_iid)
