/*
 * Collects settings in layers: fromArguments() finds the INI path, fromFile() loads the known
 * keys, and applyEnvironment() then overwrites them one by one. setCurrent() publishes a result as
 * the process-wide configuration; until then current() gives an empty one. Empty text counts as
 * absent, so an empty environment variable does not erase a value from the file.
 */
#include "platform/AppConfig.h"

#include <QSettings>

namespace {
AppConfig& currentInstance()
{
    static AppConfig config;
    return config;
}
} // namespace

// Both loaders walk this list, so a key constant left out of it is not filled from the file or the
// environment.
const QStringList& AppConfig::knownKeys()
{
    static const QStringList keys { apiKey, googleMapsKey, mapsKey, mapboxKey, apiOrigin, linkHost,
        analyticsToken, analyticsUrl, bundleIdentifier, appVersion, buildNumber, storeUrl,
        shareLink, aiPlannerUrl, aiPlannerKey, directionsUrl, geocodingUrl, placesUrl, paymentUrl,
        pushUrl, mapboxUrl, mapTilesUrl, locationReplay, locationAuthorization, biometricDemo,
        makerSiteUrl, facebookShareUrl, twitterShareUrl, telegramShareUrl, audioBackend };
    return keys;
}

QString AppConfig::envName(const QString& key)
{
    // camelCase words become SNAKE_CASE; names already in capitals stay as written.
    QString snake;
    snake.reserve(key.size() + 8);
    const bool mixed = key.toUpper() != key;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        const QChar before = i > 0 ? key[i - 1] : QChar();
        // An underscore goes before a capital that follows a lowercase letter or digit:
        // mapTilesUrl becomes map_Tiles_Url, then TAVRO_MAP_TILES_URL. Adjacent capitals stay
        // together.
        if (mixed && c >= u'A' && c <= u'Z'
            && ((before >= u'a' && before <= u'z') || (before >= u'0' && before <= u'9')))
            snake += u'_';
        snake += c;
    }
    return QStringLiteral("TAVRO_") + snake.toUpper();
}

AppConfig AppConfig::fromFile(const QString& path)
{
    AppConfig config;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : knownKeys()) {
        // A value with a comma needs quotes in the INI file: otherwise QSettings returns a list,
        // toString() gives an empty string and the key is skipped.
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
    // A trailing --config with no value falls through to TAVRO_CONFIG.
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
    for (const QString& key : knownKeys()) {
        const QString v = qEnvironmentVariable(envName(key).toLocal8Bit().constData());
        if (!v.isEmpty())
            values.insert(key, v);
    }
}

const AppConfig& AppConfig::current()
{
    return currentInstance();
}

// Assigns into the same object, so references from current() stay valid and show the new values.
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
