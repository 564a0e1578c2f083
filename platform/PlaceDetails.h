#pragma once

#include <QGeoCoordinate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// A place of the places service, with the fields that were asked for.
struct PlaceDetails {
    std::optional<QString> name;
    std::optional<QString> placeId;
    QGeoCoordinate coordinate; // invalid when not asked for or not sent
    std::optional<QString> formattedAddress;
    std::optional<QStringList> types;
    std::optional<QVariantMap> viewport;
    std::optional<QVariantList> addressComponents;
};

// One autocomplete prediction.
struct PlacePrediction {
    QString fullText;
    QString placeId;
    QString primaryText;
    QString secondaryText;
};
