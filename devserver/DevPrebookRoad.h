#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QtGlobal>
#include <functional>
#include <optional>

class DevServer;
class DevServices;
class DevState;
struct DevRequest;

// The prebooking road's other side: two simulated captains offering on a request, and
// the sample passenger accepting an offer, each with the push the other side gets (to
// the tokens that side registered). Tests act on command; ./run lets it act by itself.
class DevPrebookRoad {
public:
    DevPrebookRoad(DevState& state, DevServices& services);

    static constexpr int firstCaptain = 8;
    static constexpr int secondCaptain = 9;
    // The seeded passenger whose requests the real captains answer.
    static constexpr int samplePassenger = 3;
    // After a request: the first captain's offer, then the second's; after a captain's
    // first offer on a sample passenger's request: its acceptance.
    static constexpr int firstOfferMs = 8000;
    static constexpr int secondOfferMs = 20000;
    static constexpr int acceptMs = 15000;

    // Both simulated captains offer: the real cost, then 1.1 times it. The ids of the new
    // offers; none for a trip that is no open request.
    QList<qint64> offer(qint64 tripId);
    // One of the simulated captains offers; nothing when the trip is no open request.
    std::optional<qint64> offerFrom(qint64 tripId, int captain);
    // The passenger accepts the cheapest pending offer and its captain gets push 9; false
    // when there is none.
    bool accept(qint64 tripId);

    // Runs a step ms milliseconds later.
    using Later = std::function<void(int ms, std::function<void()> step)>;
    // From now on the road acts by itself, watching the server's requests: every new open
    // request of a real passenger gets both offers (the seeded one of user 1 once he first
    // loads it), and the sample passenger accepts the first offer a captain makes on one
    // of his. Without later, steps run on the server's timers.
    void simulate(DevServer& server, Later later = {});
    // Forgets what is under way (the server's reset).
    void reset();

private:
    QJsonObject offerOf(const QJsonObject& trip, int captain, qint64 id) const;
    void noticed(const DevRequest& request);
    void lookAround();
    void scheduleOffers(qint64 tripId);

    DevState& state;
    DevServices& services;
    Later later;
    bool simulating = false;
    // Requests whose offers or acceptance are under way, and the seeded open requests.
    QSet<qint64> offered, accepting, seeded;
};
