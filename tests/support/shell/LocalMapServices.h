#pragma once

#include "platform/AppConfig.h"

#include <QString>

// Points the map keys, the directions and the map-tile and geocoding stand-ins at the
// local server's outside services (origin + "/__services/...").
inline void useLocalMapServices(const QString& serverOrigin)
{
    const QString services = serverOrigin + QStringLiteral("/__services");
    AppConfig config = AppConfig::current();
    config.set(AppConfig::mapsKey, QStringLiteral("maps-test-key"));
    config.set(AppConfig::mapboxKey, QStringLiteral("mapbox-test-key"));
    config.set(AppConfig::directionsUrl, services + QStringLiteral("/directions"));
    config.set(AppConfig::mapboxUrl, services + QStringLiteral("/mapbox"));
    AppConfig::setCurrent(config);
}
