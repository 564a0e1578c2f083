/*
 * Supplies the API origin from the configuration and maps environments to and from their exact,
 * case-sensitive names.
 */
#include "app/core/EnvironmentManager.h"

#include "platform/AppConfig.h"

EnvironmentManager& EnvironmentManager::shared()
{
    // Allocated once and never deleted, so it can still be used while static objects are destroyed
    // at exit.
    static EnvironmentManager* instance = new EnvironmentManager;
    return *instance;
}

std::optional<EnvironmentManager::Environment> EnvironmentManager::environment(const QString& text)
{
    if (text == u"development")
        return Environment::development;
    if (text == u"production")
        return Environment::production;
    return std::nullopt;
}

QString EnvironmentManager::text(Environment environment)
{
    return environment == Environment::development ? QStringLiteral("development")
                                                   : QStringLiteral("production");
}

QString EnvironmentManager::apiOrigin() const
{
    QString origin = AppConfig::current().valueOr(AppConfig::apiOrigin);
    // Strips every trailing slash, so an origin ending in "//" loses both.
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return origin;
}
