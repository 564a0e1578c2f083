#pragma once

#include "maps/core/ChooseLocationFromMapDelegate.h"

// Receives what the location chooser popup reports: a chosen point, or the wish to
// pick one on the map.
class ChooseLocationPopupDelegate : public ChooseLocationFromMapDelegate {
public:
    virtual void didTapChooseFromMap(LocationType type) = 0;
};
