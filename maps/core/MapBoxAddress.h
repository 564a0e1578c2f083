#pragma once

#include "maps/core/Context.h"

#include <QList>
#include <QString>
#include <optional>

// The locality, place, region and country named in a Mapbox result's context.
class MapBoxAddress {
public:
    // Each field takes the "text_ar" of the first entry whose id contains its word
    // ("locality.", "place.", "region.", "country."); entries without an id are skipped.
    explicit MapBoxAddress(const std::optional<QList<Context>>& context);

    const std::optional<QString> locality;
    const std::optional<QString> place;
    const std::optional<QString> region;
    const std::optional<QString> country;

    // The present fields in that order, joined with the Arabic comma and a space.
    QString joinedText() const;
};
