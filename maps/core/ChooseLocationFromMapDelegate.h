#pragma once

#include "maps/core/LocationType.h"
#include "platform/Location.h"

#include <QString>

// Receives the point chosen for one trip end, with its address text.
class ChooseLocationFromMapDelegate {
public:
    virtual ~ChooseLocationFromMapDelegate() = default;
    virtual void didChooseLocation(
        const Location& location, LocationType type, const QString& address)
        = 0;
};
