/*
 * Clears what passengers asked for and numbers parcel requests from 1 after a reset.
 */
#include "devserver/DevTripRequests.h"

void DevTripRequests::reset()
{
    offerTrips.clear();
    waitingTrips.clear();
    parcels.clear();
}

qint64 DevTripRequests::addParcelRequest(int userId)
{
    const qint64 id = parcels.size() + 1;
    parcels.append({ id, userId });
    return id;
}
