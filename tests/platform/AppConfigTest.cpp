/*
 * Checks how AppConfig maps its keys to environment names and merges a config file with the
 * environment, where the environment wins. A key with an empty value counts as absent, so callers
 * see no difference between it and a key that was left out.
 */
#include "platform/AppConfig.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(AppConfig, EnvironmentNames)
{
    EXPECT_EQ(AppConfig::envName(AppConfig::apiKey), QStringLiteral("TAVRO_API_KEY"));
    EXPECT_EQ(AppConfig::envName(AppConfig::apiOrigin), QStringLiteral("TAVRO_API_ORIGIN"));
    EXPECT_EQ(
        AppConfig::envName(AppConfig::googleMapsKey), QStringLiteral("TAVRO_GOOGLE_MAPS_KEY"));
    EXPECT_EQ(AppConfig::envName(AppConfig::mapboxKey), QStringLiteral("TAVRO_MAPBOX_KEY"));
}

TEST(AppConfig, FileThenEnvironmentAndEmptyIsAbsent)
{
    const QString path
        = TestEnvironment::freshDir(QStringLiteral("cfg")) + QStringLiteral("/c.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file mixes two spellings, API_KEY and apiOrigin, and both must be recognised.
    f.write("API_KEY=file-key\napiOrigin=http://127.0.0.1:1\nMAPBOX_KEY=\n");
    f.close();
    qputenv("TAVRO_API_ORIGIN", "http://127.0.0.1:2");
    const AppConfig config
        = AppConfig::fromArguments({ QStringLiteral("tavro"), QStringLiteral("--config"), path });
    // Unset before the checks, which shows that the value was taken when the config was built, and
    // keeps it out of later tests.
    qunsetenv("TAVRO_API_ORIGIN");
    EXPECT_EQ(config.value(AppConfig::apiKey), QStringLiteral("file-key"));
    EXPECT_EQ(config.value(AppConfig::apiOrigin), QStringLiteral("http://127.0.0.1:2"));
    EXPECT_FALSE(config.value(AppConfig::mapboxKey).has_value());
    EXPECT_FALSE(config.value(AppConfig::googleMapsKey).has_value());
}

TEST(AppConfig, ShippedLocalConfigPointsAtLoopback)
{
    const AppConfig config
        = AppConfig::fromFile(TestEnvironment::sourceDir() + QStringLiteral("/config/local.ini"));
    ASSERT_TRUE(config.value(AppConfig::apiOrigin).has_value());
    EXPECT_TRUE(config.value(AppConfig::apiOrigin)->startsWith(QStringLiteral("http://127.0.0.1")));
}
