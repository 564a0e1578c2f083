#pragma once

#include "home/core/TripFilterType.h"
#include "ui/NameModel.h"

#include <QVariantMap>
#include <optional>

// A captain's request-list filter: newest or nearest first and the chosen source and
// destination cities (absent: no filter on that side), for one request kind.
struct FilterModel {
    std::optional<NameModels> source;
    std::optional<NameModels> destination;
    bool isNewestDate = true;
    TripFilterType tripType = TripFilterType::prebooking;
    bool isCurrentRequest = true;

    // No cities, newest first, current requests.
    static FilterModel defaultFilter(TripFilterType type = TripFilterType::prebooking);

    // The list request's parameters: none for tourism; otherwise "FromNewestDate" and
    // "Page" 0, plus "SourceCity" and "DistinationCity" (the server's spelling) as
    // lists of names when present (an unnamed item is a null entry).
    QVariantMap requestParameters() const;
};
