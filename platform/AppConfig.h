#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The app's configuration values, read at start from an INI file (--config FILE or
// TAVRO_CONFIG) and overridable one by one from the environment. Nothing secret
// lives in code: a missing or empty value is simply absent.
class AppConfig {
public:
    // INI key names; each has an environment override (see envName).
    static inline const QString apiKey = QStringLiteral("API_KEY");
    static inline const QString googleMapsKey = QStringLiteral("googleMapsKey");
    static inline const QString mapsKey = QStringLiteral("mapsKey");
    static inline const QString mapboxKey = QStringLiteral("MAPBOX_KEY");
    static inline const QString apiOrigin = QStringLiteral("apiOrigin");
    static inline const QString linkHost = QStringLiteral("linkHost");
    static inline const QString analyticsToken = QStringLiteral("analyticsToken");
    static inline const QString analyticsUrl = QStringLiteral("analyticsUrl");
    static inline const QString bundleIdentifier = QStringLiteral("bundleIdentifier");
    static inline const QString appVersion = QStringLiteral("appVersion");
    static inline const QString buildNumber = QStringLiteral("buildNumber");
    static inline const QString storeUrl = QStringLiteral("storeUrl");
    static inline const QString shareLink = QStringLiteral("shareLink");
    static inline const QString aiPlannerUrl = QStringLiteral("aiPlannerUrl");
    static inline const QString aiPlannerKey = QStringLiteral("aiPlannerKey");
    static inline const QString directionsUrl = QStringLiteral("directionsUrl");
    static inline const QString geocodingUrl = QStringLiteral("geocodingUrl");
    static inline const QString placesUrl = QStringLiteral("placesUrl");
    static inline const QString paymentUrl = QStringLiteral("paymentUrl");
    static inline const QString pushUrl = QStringLiteral("pushUrl");
    static inline const QString mapboxUrl = QStringLiteral("mapboxUrl");
    static inline const QString mapTilesUrl = QStringLiteral("mapTilesUrl");
    static inline const QString locationReplay = QStringLiteral("locationReplay");
    static inline const QString locationAuthorization = QStringLiteral("locationAuthorization");
    // How the desktop stand-in of the biometric check answers: "succeed" or "fail";
    // absent: biometrics are not available.
    static inline const QString biometricDemo = QStringLiteral("biometricDemo");
    static inline const QString makerSiteUrl = QStringLiteral("makerSiteUrl");
    // Voice recording and playback: "qt", "file" or "auto" (the default).
    static inline const QString audioBackend = QStringLiteral("audioBackend");
    // Web share endpoints, each a prefix the percent-encoded text is appended to.
    static inline const QString facebookShareUrl = QStringLiteral("facebookShareUrl");
    static inline const QString twitterShareUrl = QStringLiteral("twitterShareUrl");
    static inline const QString telegramShareUrl = QStringLiteral("telegramShareUrl");

    static const QStringList& knownKeys();
    // "API_KEY" -> "TAVRO_API_KEY", "apiOrigin" -> "TAVRO_API_ORIGIN".
    static QString envName(const QString& key);

    AppConfig() = default;
    // Reads the file named by --config in args, else by TAVRO_CONFIG, then applies
    // environment overrides.
    static AppConfig fromArguments(const QStringList& args);
    static AppConfig fromFile(const QString& path);

    static const AppConfig& current();
    static void setCurrent(const AppConfig& config);

    std::optional<QString> value(const QString& key) const;
    QString valueOr(const QString& key, const QString& fallback = {}) const;
    void set(const QString& key, const QString& value);
    void applyEnvironment();

private:
    QHash<QString, QString> values;
};
