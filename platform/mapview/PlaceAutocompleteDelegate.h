#pragma once

#include "platform/PlaceDetails.h"

#include <QString>

class PlaceAutocompleteViewController;

// What the ready-made autocomplete screen tells its delegate. It never closes
// itself: the delegate dismisses it.
class PlaceAutocompleteDelegate {
public:
    virtual ~PlaceAutocompleteDelegate() = default;
    virtual void didAutocompleteWith(
        PlaceAutocompleteViewController* screen, const PlaceDetails& place)
        = 0;
    virtual void didFailAutocompleteWithError(
        PlaceAutocompleteViewController* screen, const QString& error)
        = 0;
    virtual void wasCancelled(PlaceAutocompleteViewController* screen) = 0;
    virtual void didRequestAutocompletePredictions(PlaceAutocompleteViewController* screen)
    {
        (void)screen;
    }
    virtual void didUpdateAutocompletePredictions(PlaceAutocompleteViewController* screen)
    {
        (void)screen;
    }
};
