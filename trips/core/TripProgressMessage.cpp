/*
 * Picks the progress line from the raw status number, and looks at the arrival flag only for
 * status 1.
 */
#include "trips/core/TripProgressMessage.h"

#include "net/NetHooks.h"

QString tripProgressMessage(std::optional<qint64> status, bool isDriverArrived)
{
    // No status counts as 1, so none with isDriverArrived true gives "driver_arrived".
    const qint64 code = status.value_or(1);
    if (code == 2)
        return NetHooks::tr(QStringLiteral("driver_on_the_way_to_destination"));
    if (code == 1)
        return NetHooks::tr(isDriverArrived ? QStringLiteral("driver_arrived")
                                            : QStringLiteral("driver_on_the_way_to_you"));
    return QString();
}
