#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What the two ride panels show of the trip: its status (1 when unknown), the
// captain's arrival, the two captions and the arrival time.
struct UberTripInfo {
    qint64 tripStatus = 1;
    bool isArrivedToPickup = false;
    QString fromCaptain;
    QString toCaptain;
    std::optional<QDateTime> arrivedDate;

    bool operator==(const UberTripInfo&) const = default;
};
