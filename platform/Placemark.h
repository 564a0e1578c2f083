#pragma once

#include <QVariantMap>

// One answer of the platform geocoder: its address entries by name
// ("FormattedAddressLines", "Name", "City", ...), as the service sent them.
struct Placemark {
    QVariantMap addressDictionary;
};
