#pragma once

#include "platform/PlaceDetails.h"

// Receives a place resolved from a search.
class FetchPlaceDelegate {
public:
    virtual ~FetchPlaceDelegate() = default;
    virtual void didFetchPlace(const PlaceDetails& place) = 0;
};
