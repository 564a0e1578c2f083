#include "chat/audio/AudioBackend.h"

#include "chat/audio/FileAudioBackend.h"
#include "chat/audio/QtAudioBackend.h"
#include "platform/AppConfig.h"

#include <QDebug>

std::unique_ptr<AudioBackend> AudioBackend::fromConfig()
{
    const QString wanted = AppConfig::current().valueOr(AppConfig::audioBackend).toLower();
    std::unique_ptr<AudioBackend> backend;
    if (wanted == QLatin1String("file"))
        backend = std::make_unique<FileAudioBackend>();
    else if (wanted == QLatin1String("qt") || QtAudioBackend::available())
        backend = std::make_unique<QtAudioBackend>();
    else
        backend = std::make_unique<FileAudioBackend>();
    qInfo().noquote() << "audio:" << backend->name() << "backend";
    return backend;
}
