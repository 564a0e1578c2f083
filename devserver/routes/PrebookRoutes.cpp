/*
 * Handles offers on prebooked trips: a captain prices, adds or withdraws an offer, and the
 * passenger accepts it, rejects it or cancels the request. Pricing and adding both go through
 * refuseOffer, so they apply the same tests to the trip and the cost. Offers are kept inside the
 * trip record under "PrebookingOffers". The handlers here edit a copy of that record, and a change
 * counts only once state.trips.put has stored it.
 */
#include "devserver/DevApi.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// The metadata fixture's "PrebookingMaxPersentageForPutOffer".
const double maxOfferPercentage = 25;

// A missing, empty or non-numeric value gives nullopt. The callers turn that into id 0, which then
// goes through the ordinary lookup.
std::optional<qint64> queryNumber(const DevCall& call, const QString& key)
{
    bool ok = false;
    const qint64 n = call.query.queryItemValue(key, QUrl::FullyDecoded).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString now()
{
    // UTC without a zone suffix, such as "2026-01-01T09:00:00"; the quotes in the pattern make the
    // T a literal character.
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// The HTTP status is 400 for each failure, so the code is what tells them apart. The message is
// read as Latin-1, so characters outside that set would come out garbled.
DevReply failure(int code, const char* message)
{
    return DevApi::error(400, code, QString::fromLatin1(message));
}

// Checks an offer's body against the request; the error, or nothing when it may go on.
std::optional<DevReply> refuseOffer(
    const DevState& state, const DevCall& call, std::optional<QJsonObject>& trip, double& cost)
{
    // Fills the caller's trip as well as checking it: when nothing is returned, trip holds a value
    // and cost is usable. The order of the tests decides the code, so a passenger offering on his
    // own closed request gets 60, not 58.
    trip = state.trips.trip(call.body.value("PrebookingTripId").toInteger());
    if (!trip || !DevPrebook::isPrebooking(*trip))
        return failure(57, "Prebooking trip not available");
    if (!DevPrebook::isOpenRequest(*trip))
        return failure(60, "Invalid prebooking status");
    if (DevPrebook::passengerId(*trip) == *call.userId)
        return failure(58, "The prebooking trip belongs to you");
    // A missing or non-numeric cost becomes -1 and fails the next test along with zero and
    // negative ones. A cost exactly at the limit passes.
    cost = call.body.value("OfferCostWithoutCommission").toDouble(-1);
    if (cost <= 0 || cost > DevPrebook::maxOffer(*trip, maxOfferPercentage))
        return failure(69, "The offer is above the limit");
    return std::nullopt;
}

} // namespace

void addPrebookRoutes(DevApi& api)
{
    DevState& state = api.devState();

    api.add("POST", "PrebookingOfferCostCalculator", [&state](DevCall& call) {
        std::optional<QJsonObject> trip;
        double cost = 0;
        if (const std::optional<DevReply> refused = refuseOffer(state, call, trip, cost))
            return *refused;
        return DevApi::model(DevPrebook::withCommission(cost));
    });

    api.add("POST", "AddPrebookingOffer", [&state](DevCall& call) {
        // The car is checked before the trip, so a captain without a default car gets code 50 even
        // when the trip is unavailable too.
        const std::optional<QJsonObject> car = DevPrebook::defaultCar(state, *call.userId);
        if (!car)
            return failure(50, "No default car found");
        std::optional<QJsonObject> trip;
        double cost = 0;
        if (const std::optional<DevReply> refused = refuseOffer(state, call, trip, cost))
            return *refused;
        // Only the captain's latest offer counts. In status 1 or 2 it blocks another one; in a
        // different status the new offer is appended and the old one stays in the list.
        if (const auto standing = DevPrebook::latestOfferOf(*trip, *call.userId)) {
            const qint64 status = standing->value("PrebookingOfferStatusId").toInteger();
            if (status == 1 || status == 2)
                return failure(46, "Already added before");
        }
        QJsonObject offer { { "Id", DevPrebook::nextOfferId(state) },
            { "CarId", car->value("CarId") }, { "DriverId", *call.userId }, { "OfferCost", cost },
            { "OfferCostWithCommission", DevPrebook::withCommission(cost) },
            { "CreationDate", now() }, { "TripId", trip->value("TripId") },
            { "PassengerId", DevPrebook::passengerId(*trip) },
            { "Driver", DevPrebook::driverOf(state, *call.userId) } };
        // The status must be set before the append, because the array takes a copy of the offer
        // and later changes would not reach it.
        DevPrebook::setStatus(offer, 1);
        QJsonArray offers = trip->value("PrebookingOffers").toArray();
        offers.append(offer);
        // The array is a copy too, so it has to go back into the trip and the trip back into the
        // store; without either step the offer is lost.
        trip->insert("PrebookingOffers", offers);
        state.trips.put(*trip);
        return DevApi::model(DevPrebook::offerAnswer(offer));
    });

    // Both handlers below keep their own copy of this lambda, so it may go out of scope when
    // addPrebookRoutes returns.
    auto answer = [&state](DevCall& call, bool accept) {
        return DevPrebook::answerOffer(
            state, queryNumber(call, "PrebookingOfferId").value_or(0), *call.userId, accept);
    };
    api.add("GET", "AcceptPrebookingOffer", [answer](DevCall& call) { return answer(call, true); });
    api.add("GET", "RejectPrebookingOfferByPassenger",
        [answer](DevCall& call) { return answer(call, false); });

    api.add("GET", "DeleteMyPrebookingOffer", [&state](DevCall& call) {
        const auto found
            = DevPrebook::findOffer(state, queryNumber(call, "PrebookingOfferId").value_or(0));
        if (!found)
            return failure(62, "Offer not found");
        // The pair holds the trip and the offer's position in its array. That position fits only
        // this copy of the trip.
        QJsonObject trip = found->first;
        QJsonArray offers = trip.value("PrebookingOffers").toArray();
        const QJsonObject offer = offers[found->second].toObject();
        // Another captain's offer gets the same answer as an unknown one.
        if (offer.value("DriverId").toInteger() != *call.userId)
            return failure(62, "Offer not found");
        if (offer.value("PrebookingOfferStatusId").toInteger() == 2)
            return failure(63, "The offer was accepted");
        // The offer was copied out above because the reply still needs it after the removal, which
        // also moves later offers down one place.
        offers.removeAt(found->second);
        trip.insert("PrebookingOffers", offers);
        state.trips.put(trip);
        return DevApi::model(DevPrebook::offerAnswer(offer));
    });

    api.add("GET", "cancelPrebookingTrip", [&state](DevCall& call) {
        std::optional<QJsonObject> trip
            = state.trips.trip(queryNumber(call, "PrebookingTripId").value_or(0));
        if (!trip || !DevPrebook::isPrebooking(*trip))
            return failure(57, "Prebooking trip not available");
        if (DevPrebook::passengerId(*trip) != *call.userId)
            return failure(59, "The prebooking trip does not belong to you");
        // A request that is no longer open is answered with false, not an error, and stays
        // unchanged. Ownership is tested first, so only the trip's own passenger can get that
        // answer.
        if (!DevPrebook::isOpenRequest(*trip))
            return DevApi::model(false);
        DevTrips::setStatus(*trip, 7);
        state.trips.put(*trip);
        return DevApi::model(true);
    });
}
