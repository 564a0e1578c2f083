#pragma once

#include "platform/Location.h"

#include <QJsonObject>
#include <QString>

class DevServer;

// Instant ride offers that a test puts on the server as the passenger's app posts them.
namespace RideOffers {
// An offer from one place to another, as the ride request screen sends it: on
// 31 December 2026 from 10:00 for 20 minutes, 10 km, four seats of category 1, its cost
// with and without the commission, paid in cash (or else from the wallet).
QJsonObject instant(const Location& from, const QString& fromCaption, const Location& to,
    const QString& toCaption, double cost, double costWithoutCommission, bool cash);
// Posts offer for userId straight to the server; the new trip's id, 0 when refused.
qint64 post(DevServer& server, int userId, const QJsonObject& offer);
} // namespace RideOffers
