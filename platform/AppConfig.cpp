#include "platform/AppConfig.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

namespace {
AppConfig& currentInstance()
{
    static AppConfig config;
    return config;
}
} // namespace

const QStringList& AppConfig::knownKeys()
{
    static const QStringList keys { apiKey, googleMapsKey, mapsKey, mapboxKey, apiOrigin, linkHost,
        analyticsToken, analyticsUrl, bundleIdentifier, appVersion, buildNumber, storeUrl,
        shareLink, aiPlannerUrl, aiPlannerKey, directionsUrl, geocodingUrl, placesUrl, paymentUrl,
        pushUrl, mapboxUrl, mapTilesUrl, locationReplay, locationAuthorization, facebookShareUrl,
        twitterShareUrl, telegramShareUrl };
    return keys;
}

QString AppConfig::envName(const QString& key)
{
    QString snake = key;
    if (snake.toUpper() != snake) {
        static const QRegularExpression boundary(QStringLiteral("([a-z0-9])([A-Z])"));
        snake.replace(boundary, QStringLiteral("\\1_\\2"));
    }
    return QStringLiteral("TAVRO_") + snake.toUpper();
}

AppConfig AppConfig::fromFile(const QString& path)
{
    AppConfig config;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : knownKeys()) {
        const QString v = ini.value(key).toString();
        if (!v.isEmpty())
            config.values.insert(key, v);
    }
    return config;
}

AppConfig AppConfig::fromArguments(const QStringList& args)
{
    QString path;
    const int at = args.indexOf(QStringLiteral("--config"));
    if (at >= 0 && at + 1 < args.size())
        path = args.at(at + 1);
    if (path.isEmpty())
        path = qEnvironmentVariable("TAVRO_CONFIG");
    AppConfig config = path.isEmpty() ? AppConfig() : fromFile(path);
    config.applyEnvironment();
    return config;
}

void AppConfig::applyEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : knownKeys()) {
        const QString v = env.value(envName(key));
        if (!v.isEmpty())
            values.insert(key, v);
    }
}

const AppConfig& AppConfig::current()
{
    return currentInstance();
}

void AppConfig::setCurrent(const AppConfig& config)
{
    currentInstance() = config;
}

std::optional<QString> AppConfig::value(const QString& key) const
{
    const auto it = values.constFind(key);
    if (it == values.constEnd() || it->isEmpty())
        return std::nullopt;
    return *it;
}

QString AppConfig::valueOr(const QString& key, const QString& fallback) const
{
    return value(key).value_or(fallback);
}

void AppConfig::set(const QString& key, const QString& value)
{
    if (value.isEmpty())
        values.remove(key);
    else
        values.insert(key, value);
}
