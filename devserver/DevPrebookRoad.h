#pragma once

#include <QList>
#include <QtGlobal>

class DevServices;
class DevState;

// The prebooking road's other side, acted on command: two simulated captains offering on
// a request, and the request's passenger accepting an offer, each with the push the
// other side gets (to the tokens that side registered).
class DevPrebookRoad {
public:
    DevPrebookRoad(DevState& state, DevServices& services);

    static constexpr int firstCaptain = 8;
    static constexpr int secondCaptain = 9;

    // Both simulated captains offer: the real cost, then 1.1 times it. The ids of the new
    // offers; none for a trip that is no open request.
    QList<qint64> offer(qint64 tripId);
    // The passenger accepts the cheapest pending offer and its captain gets push 9; false
    // when there is none.
    bool accept(qint64 tripId);

private:
    DevState& state;
    DevServices& services;
};
