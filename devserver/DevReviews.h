#pragma once

#include <QJsonObject>
#include <QList>

class DevState;

// The reviews a user received: those given through the rating routes, newest first,
// then a seeded history (45 for user 1, 4 for user 2, none for anyone else).
class DevReviews {
public:
    // Rows as "getAllRates" answers them: {"Id","ReservationId","Name","ProfilePhoto",
    // "IsRateForDriver","RateFactorId","Value","Comment"}.
    static QList<QJsonObject> of(const DevState& state, int userId);
    // {"TotalRate": {"TotalValue","TotalCount"}, "RateSummary": [{"Value","Count"}]}.
    static QJsonObject summary(const DevState& state, int userId);
};
