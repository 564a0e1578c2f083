#pragma once

#include "maps/core/MapBoxModel.h"

#include <QString>
#include <functional>
#include <optional>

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
