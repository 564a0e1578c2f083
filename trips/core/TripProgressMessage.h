#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The progress line of a live ride, localized: on the way to the destination while
// started; arrived or on the way to the passenger while pending (or without a
// status); empty for any other status.
QString tripProgressMessage(std::optional<qint64> status, bool isDriverArrived);
