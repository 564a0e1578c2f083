/*
 * Takes the multimedia plugin away and checks that each audio setting, an empty one included, then
 * gives the file backend with its .wav extension.
 */
#include "chat/audio/AudioBackend.h"
#include "chat/audio/AudioBackendFactory.h"
#include "platform/AppConfig.h"
#include "platform/PluginLoader.h"

#include <gtest/gtest.h>

TEST(AudioBackend, TheFileBackendStandsInWithoutTheMultimediaPlugin)
{
    const AppConfig saved = AppConfig::current();
    PluginLoader::replace(AudioBackendFactory::pluginName, nullptr);
    for (const QString& wanted :
        { QStringLiteral("qt"), QStringLiteral("auto"), QStringLiteral("file"), QString() }) {
        AppConfig config = saved;
        config.set(AppConfig::audioBackend, wanted);
        AppConfig::setCurrent(config);
        const std::unique_ptr<AudioBackend> backend = AudioBackend::fromConfig();
        ASSERT_TRUE(backend) << wanted.toStdString();
        EXPECT_EQ(backend->name(), QStringLiteral("file")) << wanted.toStdString();
        EXPECT_EQ(backend->fileExtension(), QStringLiteral(".wav"));
    }
    // The plugin entry and the configuration outlive the test, so both are put back for those that
    // follow.
    PluginLoader::reset(AudioBackendFactory::pluginName);
    AppConfig::setCurrent(saved);
}
