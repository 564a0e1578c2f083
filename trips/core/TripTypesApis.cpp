/*
 * Chooses the message for an empty trip list from the list's kind and, for all kinds but the
 * carpool search, from the tab.
 */
#include "trips/core/TripTypesApis.h"

CustomAPIError TripTypesApis::emptyListError(bool isCurrent) const
{
    switch (kind) {
    case findCarpoolingTrips:
        // The search ignores isCurrent, so both values give the same message.
        return CustomAPIError::noCurrentOffersFound;
    case getPrebookingTripsForDriver:
        return isCurrent ? CustomAPIError::noCurrentPrebookingTripsFound
                         : CustomAPIError::noPreviousPrebookingTripsFound;
    case getPrebookingTripsForPassenger:
        return isCurrent ? CustomAPIError::noCurrentOffersFound
                         : CustomAPIError::noPreviousOffersFound;
    case getTourismTripsForDriver:
        return isCurrent ? CustomAPIError::noCurrentTourismFound
                         : CustomAPIError::noPreviousTourismFound;
    case getTripsForDriver:
    case getTripsForPassenger:
        // Both general kinds leave the switch for the shared trips message below.
        break;
    }
    return isCurrent ? CustomAPIError::noCurrentTripsFound : CustomAPIError::noPreviousTripsFound;
}
