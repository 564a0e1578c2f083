#pragma once

#include "maps/core/MapBoxModel.h"
#include "platform/Location.h"
#include "platform/Placemark.h"

#include <QString>
#include <functional>
#include <optional>

class Geocoder;
class QObject;

// A short Arabic caption of a point from the Mapbox reverse geocoding. The
// completion always runs on a later main-loop turn (while context, when given,
// lives), with no caption for any failure, unless the API origin ends the session.
void reverseGeocodeWithMapBox(double latitude, double longitude,
    std::function<void(const std::optional<QString>& caption)> completion,
    QObject* context = nullptr);

// The same request, delivering the reply itself for a caller that builds its own
// caption.
void reverseGeocodeWithMapBox(double latitude, double longitude,
    std::function<void(const std::optional<MapBoxModel>& reply)> completion,
    QObject* context = nullptr);

// The request address, or nothing without a key or a base address.
std::optional<QByteArray> mapBoxReverseGeocodingAddress(double latitude, double longitude);

// The geocoder's address of a point: the first placemark's "FormattedAddressLines"
// joined with ", " ("" when that entry is missing or not a list of texts) and the
// placemark; with no placemark, neither. The completion runs on the main thread.
void reverseGeocodeAddress(Geocoder& geocoder, const Location& location, const QString& locale,
    std::function<void(
        const std::optional<QString>& text, const std::optional<Placemark>& placemark)>
        completion);
QString formattedAddress(const Placemark& placemark);
