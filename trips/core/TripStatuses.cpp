/*
 * Turns a raw status number into a checked value, then into a translation key and its localized
 * text.
 */
#include "trips/core/TripStatuses.h"

#include "net/NetHooks.h"

std::optional<TripStatuses> TripStatuses::fromRawValue(qint64 rawValue)
{
    // A range test is enough only while the cases run from 1 to 7 without gaps; 0 and 8 give none.
    if (rawValue < pending || rawValue > canceledByPassenger)
        return std::nullopt;
    return TripStatuses(static_cast<Case>(rawValue));
}

QString TripStatuses::titleKey() const
{
    switch (value) {
    case pending:
        return QStringLiteral("trip_status_pending");
    case started:
        return QStringLiteral("trip_status_started");
    case finished:
        return QStringLiteral("trip_status_finished");
    case canceled:
        return QStringLiteral("trip_status_canceled");
    case canceledWithoutReservation:
        return QStringLiteral("trip_status_canceled_no_booking");
    case created:
        return QStringLiteral("trip_status_created");
    case canceledByPassenger:
        return QStringLiteral("trip_status_canceled_by_passenger");
    }
    // Reached only when value matches no case above.
    return QString();
}

QString TripStatuses::title() const
{
    return NetHooks::tr(titleKey());
}
