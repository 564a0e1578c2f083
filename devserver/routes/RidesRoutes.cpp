/*
 * Serves instant rides, from the fare estimate through posting and tracking to the cancels.
 * AddOfferTrip records a ride twice in the shared state: the trip in state.trips, and its
 * passenger under the trip id in tripRequests.offerTrips, which later handlers use to recognise
 * instant rides and their owner. The trip's status and its "Driver" key decide what a handler may
 * do. ridesRoad and hubSendToUser are optional and tested before use. addRidesRoutes wraps an
 * existing CancelReservation handler, so that route has to be registered earlier.
 */
#include "devserver/DevApi.h"
#include "devserver/DevCarCategory.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <optional>

namespace {

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

// JSON has one number type, so whole is a number without a fraction; flag is a JSON boolean.
enum class Kind { number, whole, text, flag };

// Also tests presence: an absent key yields an undefined value, which matches none of the kinds.
bool hasKind(const QJsonObject& body, const QString& key, Kind kind)
{
    const QJsonValue v = body.value(key);
    switch (kind) {
    case Kind::number:
        return v.isDouble();
    case Kind::whole:
        // 4 and 4.0 pass, 4.5 does not.
        return v.isDouble() && std::floor(v.toDouble()) == v.toDouble();
    case Kind::text:
        return v.isString();
    case Kind::flag:
        return v.isBool();
    }
    return false;
}

double cents(double amount)
{
    // Rounds to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    return std::round(amount * 100.0) / 100.0;
}

// Reads and parses the fixture on each call. Without the fixture or its "model" the result is an
// empty object, so airportAt finds no zones and no fee applies.
QJsonObject metadata(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return {};
    return QJsonDocument::fromJson(*meta).object().value(QStringLiteral("model")).toObject();
}

// The first airport zone of the metadata the point lies in.
std::optional<QJsonObject> airportAt(const DevApi& api, double lat, double lng)
{
    for (const QJsonValue& v : metadata(api).value(QStringLiteral("systemSettings")).toArray()) {
        const QJsonObject zone = v.toObject();
        // The distance is in metres and the radius in kilometres, hence the factor 1000: a radius
        // of 5 covers points up to and including 5000 metres. Where zones overlap, the order of
        // the metadata decides.
        const double metres = DevGeography::distance(lat, lng,
            zone.value(QStringLiteral("AirportLatitude")).toDouble(),
            zone.value(QStringLiteral("AirportLongitude")).toDouble());
        if (metres <= zone.value(QStringLiteral("AirportRadiusKM")).toDouble() * 1000.0)
            return zone;
    }
    return std::nullopt;
}

// Requests may spell the coupon in any case; replies carry this spelling.
const QString demoCoupon = QStringLiteral("TAVRO10");

// What the instant offer post must carry, key by key.
const QList<QPair<QString, Kind>> offerKeys {
    { "FromCaption", Kind::text },
    { "ToCaption", Kind::text },
    { "FromLatitude", Kind::number },
    { "FromLongitude", Kind::number },
    { "ToLatitude", Kind::number },
    { "ToLongitude", Kind::number },
    { "StartDateTime", Kind::text },
    { "EndDateTime", Kind::text },
    { "ExpectedDistance", Kind::number },
    { "ExpectedCost", Kind::number },
    { "CarCategoryId", Kind::whole },
    { "RealCost", Kind::number },
    { "RealCostWithoutCommission", Kind::number },
    { "SystemSettingId", Kind::whole },
    { "PaymentType", Kind::flag },
    { "SeatCount", Kind::whole },
    { "DurationInSeconds", Kind::whole },
};

// Looks at all stored trips, not just instant ones, so the new id is above each of them. With no
// trip above 5000 the result is 5001; with a highest id of 7200 it is 7201.
qint64 nextTripId(const DevTrips& trips)
{
    qint64 top = 5000;
    for (const QJsonObject& t : trips.all())
        top = std::max(top, t.value(QStringLiteral("TripId")).toInteger());
    return top + 1;
}

} // namespace

void addRidesRoutes(DevApi& api)
{
    // One fare per sample category for the distance; the demo coupon takes 10 % off and
    // a pickup inside an airport zone adds that airport's fee.
    api.add("POST", "GetPricingPlansWithEstimateCost", [&api](DevCall& call) {
        const QJsonObject& body = call.body;
        // The coupon is optional, but one that is present and not text is refused.
        if (!hasKind(body, "FromLatitude", Kind::number)
            || !hasKind(body, "FromLongitude", Kind::number)
            || !hasKind(body, "ExpectedDistance", Kind::number)
            || (body.contains("CouponCode") && !hasKind(body, "CouponCode", Kind::text)))
            return invalidParameters();
        const double km = body.value("ExpectedDistance").toDouble();
        // An unknown or absent coupon is no error; the fares simply come without a discount.
        const bool discounted
            = body.value("CouponCode").toString().compare(demoCoupon, Qt::CaseInsensitive) == 0;
        const std::optional<QJsonObject> airport = airportAt(
            api, body.value("FromLatitude").toDouble(), body.value("FromLongitude").toDouble());
        const double fee = airport ? airport->value("AirportAdditionalFees").toDouble() : 0.0;
        QJsonArray fares;
        for (const DevCarCategory& c : DevCarCategory::all()) {
            // The airport fee is added before the 15 % on top, so it is raised by it and
            // discounted too. Base 10, 2 per km, 5 km and a fee of 10 give net 30, full 34.5 and,
            // with the coupon, 31.05. Each step starts from the rounded result of the one before.
            const double net = cents(c.base + c.perKm * km + fee);
            const double full = cents(net * 1.15);
            const double pay = discounted ? cents(full * 0.9) : full;
            QJsonObject fare { { "Id", c.id }, { "Name", c.name },
                { "NameLT", QString::fromUtf8(c.nameLT) }, { "ExpectedCost", pay },
                { "RealCost", pay }, { "RealCostWithoutCommission", net },
                { "ExpectedCostWithoutDiscount", full }, { "HasDiscount", discounted },
                { "AdditionalFees", fee } };
            // The coupon and airport keys are present only when they apply, so a client can test
            // for the key itself.
            if (discounted) {
                fare.insert("RealCostWithoutDiscount", full);
                fare.insert("CouponCode", demoCoupon);
            }
            if (airport)
                fare.insert("AirportId", airport->value("Id"));
            fares.append(fare);
        }
        return DevApi::model(fares);
    });

    // The passenger's instant ride offer: waiting for a captain (status 1), no "Driver".
    api.add("POST", "AddOfferTrip", [&api](DevCall& call) {
        const QJsonObject& body = call.body;
        // The first key that is missing or of the wrong kind ends the request, before an id is
        // taken or anything stored.
        for (const auto& [key, kind] : offerKeys) {
            if (!hasKind(body, key, kind))
                return invalidParameters();
        }
        // These two may be left out, but when present they must have the right kind.
        if ((body.contains("Coupon") && !hasKind(body, "Coupon", Kind::text))
            || (body.contains("ConsumerId") && !hasKind(body, "ConsumerId", Kind::whole)))
            return invalidParameters();
        DevState& state = api.devState();
        // The id counts as taken only once the trip is stored below, because nextTripId looks at
        // stored trips alone.
        const qint64 id = nextTripId(state.trips);
        QJsonObject trip { { "TripId", id }, { "TripTypeId", 2 }, { "PassengerId", *call.userId },
            { "AvailableSeat", body.value("SeatCount") } };
        DevTrips::setStatus(trip, 1);
        for (const char* key :
            { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude", "ToLatitude",
                "ToLongitude", "StartDateTime", "EndDateTime", "PaymentType", "CarCategoryId" })
            trip.insert(key, body.value(key));
        // The cost figures are taken from the request as they are and grouped under one key; no
        // fare is worked out again here.
        trip.insert("TripCostCalculatorResponse",
            QJsonObject { { "ExpectedCost", body.value("ExpectedCost") },
                { "RealCost", body.value("RealCost") },
                { "RealCostWithoutCommission", body.value("RealCostWithoutCommission") },
                { "ExpectedDistance", body.value("ExpectedDistance") },
                { "DurationInSeconds", body.value("DurationInSeconds") } });
        state.trips.put(trip);
        // Records whose ride this is. GetMyOfferTrip and the cancels depend on this entry.
        state.tripRequests.offerTrips.insert(id, *call.userId);
        // Told last, so the trip and its owner are already in place when ridesRoad learns of the
        // offer.
        if (state.ridesRoad)
            state.ridesRoad->offerPosted(id);
        return DevApi::model(trip);
    });

    // The caller's instant trip still open (status 1), with "Driver" once a captain took it.
    api.add("GET", "GetMyOfferTrip", [&api](DevCall& call) {
        DevState& state = api.devState();
        // The map goes from trip id to passenger id, so the caller's rides are found by value.
        // CancelMyOfferTrip leaves its entry here, which is why the status of the trip has to be
        // tested as well.
        for (auto it = state.tripRequests.offerTrips.cbegin();
             it != state.tripRequests.offerTrips.cend(); ++it) {
            if (it.value() != *call.userId)
                continue;
            const std::optional<QJsonObject> trip = state.trips.trip(it.key());
            if (trip && trip->value("TripStatusId").toInteger() == 1)
                return DevApi::model(DevTrips::passengerView(*trip, *call.userId));
        }
        return DevApi::model(QJsonValue::Null);
    });

    // The caller's instant ride a captain has taken, while pending or started.
    api.add("GET", "getCurrentStartedTripForPassenger", [&api](DevCall& call) {
        DevState& state = api.devState();
        for (auto it = state.tripRequests.offerTrips.cbegin();
             it != state.tripRequests.offerTrips.cend(); ++it) {
            if (it.value() != *call.userId)
                continue;
            const std::optional<QJsonObject> trip = state.trips.trip(it.key());
            // A trip no longer in the store counts as status 0 and is passed over.
            const qint64 status = trip ? trip->value("TripStatusId").toInteger() : 0;
            // A taken ride still in status 1 is returned by GetMyOfferTrip as well; in status 2
            // only this route returns it, and without "Driver" only the other one.
            if (trip && trip->contains("Driver") && (status == 1 || status == 2))
                return DevApi::model(DevTrips::passengerView(*trip, *call.userId));
        }
        return DevApi::model(QJsonValue::Null);
    });

    // The captain's last point, for the trip's passenger or captain only.
    api.add("GET", "GetCurrentLocationForDriver", [&api](DevCall& call) {
        DevState& state = api.devState();
        bool ok = false;
        const qint64 tripId = call.query.queryItemValue("TripId").toLongLong(&ok);
        const std::optional<QJsonObject> trip = ok ? state.trips.trip(tripId) : std::nullopt;
        // A malformed TripId leaves trip empty and so gets the same refusal as a caller who is
        // neither captain nor passenger.
        const bool party = trip
            && (DevTrips::captainId(*trip) == *call.userId
                || DevTrips::reservationOf(*trip, *call.userId).has_value());
        if (!party)
            return DevApi::error(400, 38, QStringLiteral("Trip does not belong to user"));
        QJsonObject reply { { "LastSendLocationDate",
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) } };
        const QJsonObject driver = trip->value("Driver").toObject();
        // A position from ridesRoad wins over the point stored with the driver, which is used only
        // when both coordinates are there. With neither, the reply carries just the date.
        if (const auto at = state.ridesRoad ? state.ridesRoad->position(tripId) : std::nullopt) {
            reply.insert("CurrentLatitude", at->first);
            reply.insert("CurrentLongitude", at->second);
        } else if (driver.contains("CurrentLatitude") && driver.contains("CurrentLongitude")) {
            reply.insert("CurrentLatitude", driver.value("CurrentLatitude").toDouble());
            reply.insert("CurrentLongitude", driver.value("CurrentLongitude").toDouble());
        }
        return DevApi::model(reply);
    });

    // The captain's cancel of an instant ride he took (status 4), told to its passenger.
    api.add("GET", "CancelOfferTrip", [&api](DevCall& call) {
        DevState& state = api.devState();
        bool ok = false;
        const qint64 tripId = call.query.queryItemValue("OfferTripId").toLongLong(&ok);
        std::optional<QJsonObject> trip = ok ? state.trips.trip(tripId) : std::nullopt;
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return DevApi::error(400, 38, QStringLiteral("Trip does not belong to user"));
        // Only a ride in status 1 can be cancelled; in another status, such as 2, the answer is
        // false and the trip stays as it was.
        if (trip->value("TripStatusId").toInteger() != 1)
            return DevApi::model(false);
        DevTrips::setStatus(*trip, 4);
        state.trips.put(*trip);
        // The cancelled trip is stored before ridesRoad drops it.
        if (state.ridesRoad)
            state.ridesRoad->forget(tripId);
        // A trip that is not an instant ride has no entry and gives 0, in which case no message is
        // sent.
        const int passenger = state.tripRequests.offerTrips.value(tripId, 0);
        if (state.hubSendToUser && passenger != 0)
            state.hubSendToUser(passenger, QStringLiteral("ReceiveTripUpdate"),
                QJsonArray { QJsonObject { { "TripId", tripId }, { "TripStatusId", 4 },
                    { "IsDriverArrived", trip->value("IsDriverArrived").toBool() } } });
        return DevApi::model(true);
    });

    // The passenger's cancel of an instant ride ends the trip (status 7); the cancel of
    // any other reservation stays with the trip routes.
    const DevApi::Handler cancelReservation = api.handler(QStringLiteral("CancelReservation"));
    // The handler registered so far was fetched before this route is added under the same name,
    // and is captured by value, so handing a call on reaches that one and not this lambda again.
    // If there was none, the call ends in an error.
    api.add("GET", "CancelReservation", [&api, cancelReservation](DevCall& call) {
        DevState& state = api.devState();
        bool ok = false;
        const qint64 id = call.query.queryItemValue("reservationID").toLongLong(&ok);
        // The request names a reservation, not a trip. An id that is malformed or matches no trip
        // also goes to the earlier handler, which then words the answer.
        std::optional<QJsonObject> trip = ok ? state.trips.tripOfReservation(id) : std::nullopt;
        if (!trip || !state.tripRequests.offerTrips.contains(trip->value("TripId").toInteger())) {
            if (cancelReservation)
                return cancelReservation(call);
            return DevApi::error(400, 38, QStringLiteral("Trip does not belong to user"));
        }
        // The reservation must be the caller's own and carry the requested id, so naming another
        // passenger's reservation on the same trip is refused.
        const std::optional<QJsonObject> own = DevTrips::reservationOf(*trip, *call.userId);
        if (!own || own->value("Id").toInteger() != id)
            return DevApi::error(400, 38, QStringLiteral("Trip does not belong to user"));
        const qint64 status = trip->value("TripStatusId").toInteger();
        if (status != 1)
            return DevApi::model(false);
        DevTrips::setStatus(*trip, 7);
        state.trips.put(*trip);
        const qint64 tripId = trip->value("TripId").toInteger();
        if (state.ridesRoad)
            state.ridesRoad->forget(tripId);
        // The mirror of CancelOfferTrip: there the passenger hears of status 4, here the captain
        // hears of status 7. A captain id of 0 means there is nobody to tell.
        const qint64 captain = DevTrips::captainId(*trip);
        if (state.hubSendToUser && captain != 0)
            state.hubSendToUser(int(captain), QStringLiteral("ReceiveTripUpdate"),
                QJsonArray { QJsonObject { { "TripId", tripId }, { "TripStatusId", 7 },
                    { "IsDriverArrived", trip->value("IsDriverArrived").toBool() } } });
        return DevApi::model(true);
    });

    // True, and the trip cancelled (status 5), only for the caller's own offer no captain
    // has taken yet.
    api.add("GET", "CancelMyOfferTrip", [&api](DevCall& call) {
        DevState& state = api.devState();
        bool ok = false;
        const qint64 id = call.query.queryItemValue("OfferTripId").toLongLong(&ok);
        // The default of -1 stands for a trip that is not in the map and is not meant to equal a
        // user id. This route answers each refusal with false instead of an error.
        if (!ok || state.tripRequests.offerTrips.value(id, -1) != *call.userId)
            return DevApi::model(false);
        std::optional<QJsonObject> trip = state.trips.trip(id);
        // Once "Driver" is set this route no longer applies, and the passenger's way out is
        // CancelReservation.
        if (!trip || trip->contains("Driver") || trip->value("TripStatusId").toInteger() != 1)
            return DevApi::model(false);
        DevTrips::setStatus(*trip, 5);
        // With status 5 stored, GetMyOfferTrip no longer returns this trip.
        state.trips.put(*trip);
        return DevApi::model(true);
    });
}
