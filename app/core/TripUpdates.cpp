/*
 * Passes each trip update on as a signal of one shared object.
 */
#include "app/core/TripUpdates.h"

TripUpdates& TripUpdates::shared()
{
    static TripUpdates updates;
    return updates;
}

void TripUpdates::deliver(QObject* topScreen, const UpdateTripForHub& update)
{
    Q_EMIT delivered(topScreen, update);
}
