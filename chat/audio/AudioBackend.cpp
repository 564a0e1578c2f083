/*
 * Chooses the backend from the setting, with the file backend as the fallback whenever no other
 * one was made, so the caller never gets null.
 */
#include "chat/audio/AudioBackend.h"

#include "chat/audio/AudioBackendFactory.h"
#include "chat/audio/FileAudioBackend.h"
#include "platform/AppConfig.h"

#include <QDebug>

std::unique_ptr<AudioBackend> AudioBackend::fromConfig()
{
    const QString wanted = AppConfig::current().valueOr(AppConfig::audioBackend).toLower();
    std::unique_ptr<AudioBackend> backend;
    // "file" is tested first, so that choice never loads the plugin; "qt" skips the available()
    // check that "auto" must pass.
    if (wanted == QLatin1String("file"))
        backend = std::make_unique<FileAudioBackend>();
    else if (AudioBackendFactory* qt = AudioBackendFactory::shared();
             qt && (wanted == QLatin1String("qt") || qt->available()))
        backend = qt->makeBackend();
    if (!backend) // also "qt" without the multimedia plugin
        backend = std::make_unique<FileAudioBackend>();
    qInfo().noquote() << "audio:" << backend->name() << "backend";
    return backend;
}
