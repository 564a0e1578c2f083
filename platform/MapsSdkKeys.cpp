/*
 * Keeps the two SDK keys in process-wide strings and records a platform call whenever one is
 * provided.
 */
#include "platform/MapsSdkKeys.h"

#include "platform/PlatformCalls.h"

namespace {
QString& maps()
{
    // Created on first use, so it is ready even for a caller running during static initialization.
    static QString key;
    return key;
}
QString& places()
{
    static QString key;
    return key;
}
} // namespace

void MapsSdkKeys::provideMapsKey(const QString& key)
{
    maps() = key;
    PlatformCalls::record(QStringLiteral("MapsSdk.provideKey"));
}

void MapsSdkKeys::providePlacesKey(const QString& key)
{
    places() = key;
    PlatformCalls::record(QStringLiteral("PlacesSdk.provideKey"));
}

QString MapsSdkKeys::mapsKey()
{
    return maps();
}

QString MapsSdkKeys::placesKey()
{
    return places();
}

void MapsSdkKeys::reset()
{
    maps().clear();
    places().clear();
}
