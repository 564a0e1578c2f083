#pragma once

#include <QString>

// The API keys handed to the map SDK and the places SDK at start. Empty until given.
class MapsSdkKeys {
public:
    static void provideMapsKey(const QString& key);
    static void providePlacesKey(const QString& key);
    static QString mapsKey();
    static QString placesKey();
    static void reset();
};
