/*
 * Serves the chat between the two sides of a trip: two GET routes read older or newer messages
 * around a given message id, and a POST route stores a new one. Each handler first asks otherParty
 * whether the caller and the named partner are those two sides, and the chat store is not touched
 * until that holds. Messages live in the shared DevState; withPartner adds the partner's details
 * to the copies that go into a reply.
 */
#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

namespace {

// The other party of the trip for the caller, when the caller is one of the two
// (its captain or a passenger holding a reservation) and partnerId is that other one.
std::optional<qint64> otherParty(DevState& state, qint64 tripId, int caller, qint64 partnerId)
{
    const std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip)
        return std::nullopt;
    const qint64 captain = DevTrips::captainId(*trip);
    // A captain may name a passenger with a reservation, a passenger only the captain. With
    // captain 7 and reserved passengers 9 and 12, caller 7 with partner 9 gives 9 and caller 9
    // with partner 7 gives 7, but caller 9 with partner 12 gives nothing.
    if (caller == captain) {
        if (partnerId != captain && DevTrips::reservationOf(*trip, partnerId))
            return partnerId;
        return std::nullopt;
    }
    // A partnerId missing from the query parses to 0, so the last test keeps it from matching a
    // captain id of 0.
    if (DevTrips::reservationOf(*trip, caller) && partnerId == captain && captain != 0)
        return partnerId;
    return std::nullopt;
}

QJsonArray withPartner(DevState& state, const QList<QJsonObject>& messages, qint64 partner)
{
    const std::optional<DevUser> user = state.accounts.user(int(partner));
    QJsonArray out;
    // The loop variable is a copy, so the partner keys never reach the caller's list. For an
    // unknown partner the messages go out without them.
    for (QJsonObject m : messages) {
        if (user) {
            m.insert("PartnerName", user->profile.value("Name"));
            m.insert("PartnerIdentityId", QStringLiteral("ID-%1").arg(partner));
        }
        out.append(m);
    }
    return out;
}

DevReply notAParty()
{
    return DevApi::error(400, 38, QStringLiteral("Not a party to this trip"));
}

} // namespace

void addChatRoutes(DevApi& api)
{
    DevState& state = api.devState();
    const auto fetch = [&state](bool older) {
        // The returned handler outlives this call, so it holds older by value; state is a
        // reference and must live as long as the routes do.
        return [&state, older](DevCall& call) {
            const qint64 tripId = call.query.queryItemValue("tripId").toLongLong();
            const qint64 partnerId = call.query.queryItemValue("partnerId").toLongLong();
            const qint64 lastId = call.query.queryItemValue("lastMessageId").toLongLong();
            if (!call.userId || !otherParty(state, tripId, *call.userId, partnerId))
                return notAParty();
            const QList<QJsonObject> found
                = older ? state.chat.older(tripId, lastId) : state.chat.newer(tripId, lastId);
            return DevApi::model(withPartner(state, found, partnerId));
        };
    };
    api.add("GET", "GetOldChatMessages", fetch(true));
    api.add("GET", "getLastMessages", fetch(false));
    api.add("POST", "AddChat", [&state](DevCall& call) {
        const qint64 tripId = call.body.value("tripId").toInteger();
        const qint64 partnerId = call.body.value("ReciverId").toInteger();
        if (!call.userId || !otherParty(state, tripId, *call.userId, partnerId)
            || !call.body.value("Message").isString())
            return notAParty();
        const QJsonObject stored = state.chat.post(tripId, *call.userId, partnerId,
            call.body.value("Message").toString(), call.body.value("SendDate").toInteger());
        // A list of one message gives the reply the same shape as a fetched message, and first()
        // has an element because withPartner appends one for each message.
        return DevApi::model(withPartner(state, { stored }, partnerId).first());
    });
}
