#pragma once

#include "net/CustomAPIError.h"
#include "net/Parameters.h"

// The kind of trip list a list presenter loads; the two search kinds carry their
// request parameters.
class TripTypesApis {
public:
    enum Case {
        findCarpoolingTrips,
        getPrebookingTripsForDriver,
        getPrebookingTripsForPassenger,
        getTourismTripsForDriver,
        getTripsForDriver,
        getTripsForPassenger,
    };

    TripTypesApis(Case kind, Parameters parameters = {})
        : kind(kind)
        , params(std::move(parameters))
    {
    }

    Case value() const { return kind; }
    operator Case() const { return kind; }
    // Empty for the kinds without parameters.
    const Parameters& parameters() const { return params; }

    // What an empty page of this kind says, for the current or the previous tab.
    CustomAPIError emptyListError(bool isCurrent) const;

private:
    Case kind;
    Parameters params;
};
