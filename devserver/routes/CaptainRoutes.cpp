/*
 * Registers the routes a captain uses to go on duty, report his position, queue at an airport and
 * answer ride offers. Accepting an offer turns it into a stored trip, removes the offer and
 * remembers the trip under the captain's id, which is how the two started-trip routes find it
 * again. A reported position becomes the start of the route to the pickup. The handlers share the
 * DevState they capture by reference, and the airports and the offer radius come from the
 * "MetaData/GetAll" fixture.
 */
#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

// Error numbers passed to DevApi::error; each goes out with status 400, so the number is what
// tells the failures apart.
constexpr int offerNotOpen = 40;
constexpr int invalidParameters = 48;
constexpr int noDefaultCar = 50;
constexpr int beAvailableToReserve = 54;
constexpr int notLocatedInVexta = 55;

std::optional<double> queryDecimal(const DevCall& call, const QString& key)
{
    bool ok = false;
    // A missing key reads as empty text, which fails to parse, so missing and malformed values
    // both give no value. Parsing ignores the system's locale: "24.7" is accepted and "24,7" is
    // not.
    const double d = call.query.queryItemValue(key, QUrl::FullyDecoded).toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<qint64> queryNumber(const DevCall& call, const QString& key)
{
    bool ok = false;
    // Whole numbers only: "12" parses, "12.0" does not.
    const qint64 n = call.query.queryItemValue(key, QUrl::FullyDecoded).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

DevReply invalid()
{
    return DevApi::error(400, invalidParameters, QStringLiteral("Result_error_invalid_Parameters"));
}

QJsonArray airportRows(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return {};
    // A missing key or a value of the wrong kind turns into an empty object or array at each step,
    // so broken metadata yields no airports instead of a failure.
    return QJsonDocument::fromJson(*meta)
        .object()
        .value(QStringLiteral("model"))
        .toObject()
        .value(QStringLiteral("systemSettings"))
        .toArray();
}

bool isAvailable(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.accounts.user(userId);
    // An unknown user or a profile without the flag counts as unavailable. EnableAcceptOfferTrips
    // sets this same flag.
    return user && user->profile.value(QStringLiteral("AcceptOfferTrips")).toBool();
}

// The instant trip the captain accepted, while it is pending or started.
std::optional<QJsonObject> startedTrip(const DevState& state, int userId)
{
    if (!state.captains.acceptedTrips.contains(userId))
        return std::nullopt;
    const std::optional<QJsonObject> trip
        = state.trips.trip(state.captains.acceptedTrips.value(userId));
    if (!trip)
        return std::nullopt;
    const qint64 status = trip->value(QStringLiteral("TripStatusId")).toInteger();
    // This test hides a trip that has moved on to another status, even while its id is still
    // remembered in acceptedTrips. A trip without a status reads as 0 and is hidden too.
    if (status != 1 && status != 2)
        return std::nullopt;
    return trip;
}

double offerRadiusKm(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    const QJsonArray settings = meta ? QJsonDocument::fromJson(*meta)
                                           .object()
                                           .value(QStringLiteral("model"))
                                           .toObject()
                                           .value(QStringLiteral("ApplicationSettings"))
                                           .toArray()
                                     : QJsonArray();
    // first() on an empty array gives an undefined value, not a crash, so missing metadata or a
    // missing setting falls through to 5 km.
    return settings.first()
        .toObject()
        .value(QStringLiteral("OfferTripZooneRadiusInKM"))
        .toDouble(5);
}

QString now(const DevState& state)
{
    // Uses the captains' clock, the one that also stamps reported positions, so trip times and
    // positions stay comparable.
    return state.captains.now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// The instant trip an accepted offer becomes: pending, the caller as its captain with his
// car, cash, and the simulated passenger's accepted reservation.
QJsonObject tripOfOffer(
    DevState& state, const QJsonObject& offer, int captainId, const QJsonObject& car)
{
    // This takes a new trip id, and a reservation id is taken further down, so the function should
    // run only once the offer is certain to be accepted.
    const qint64 tripId = state.captains.nextTripId();
    const double cost = offer.value("TripTotalCost").toDouble();
    const double km
        = DevGeography::distance(offer.value("FromLatitude").toDouble(),
              offer.value("FromLongitude").toDouble(), offer.value("ToLatitude").toDouble(),
              offer.value("ToLongitude").toDouble())
        / 1000.0;
    // The price already includes 15% VAT, so the tax is 15/115 of it: a cost of 46 gives 690 / 115
    // = 6. The result can have many decimals (50 gives 6.5217...) and is rounded to 6.52 where it
    // is stored.
    const double vat = std::round(cost * 15.0) / 115.0;
    // The app's share is 10%, rounded to cents: 4.60 of a cost of 46, which leaves 41.40 as
    // "RealCostWithoutCommission".
    const double app = std::round(cost * 10.0) / 100.0;
    // The trip carries a copy of these profile fields, so later profile changes do not reach it.
    // Fields the profile lacks are left out instead of being stored as null, and an unknown user
    // leaves just the id.
    QJsonObject driver { { "Id", captainId } };
    if (const std::optional<DevUser> user = state.accounts.user(captainId)) {
        for (const char* key : { "Name", "PhoneKey", "PhoneNumber", "Email", "ProfilePhoto",
                 "TotalRate", "TotalCount" }) {
            if (user->profile.contains(key))
                driver.insert(key, user->profile.value(key));
        }
    }
    const QJsonObject category = car.value("CarCategory").toObject();
    // The single reservation takes the whole private trip, hence the full cost on one seat here
    // and "AvailableSeat" 0 on the trip.
    const QJsonObject reservation {
        { "Id", state.trips.nextReservationId() },
        { "TripId", tripId },
        { "PassengerId", DevCaptains::simulatedPassenger },
        { "PassengerName", offer.value("PassengerName") },
        { "PassengerPhoneKey", "+966" },
        { "PassengerPhoneNumber", "556000060" },
        { "PassengerProfilePhoto", offer.value("PassengerImagePath") },
        { "StatusId", 2 },
        { "SeatCount", 1 },
        { "PaymentType", true },
        { "TotalRate", offer.value("PassengerTotalRate") },
        { "TotalCount", offer.value("PassengerTotalTripsCount") },
        { "RatedByDriver", false },
        { "SeatsCost", cost },
        { "SeatsCostWithoutCoupon", cost },
        { "CouponValue", 0.0 },
        { "CancelationCost", 0.0 },
    };
    // The status id and its names and colour are written out together here; startedTrip relies on
    // the id being 1 or 2.
    QJsonObject trip {
        { "TripId", tripId },
        { "TripTypeId", 2 },
        { "TripTypeName", "Private trip" },
        { "TripTypeNameLT", "رحلة خاصة" },
        { "TripStatusId", 1 },
        { "TripStatusName", "Pending" },
        { "TripStatusNameLT", "قيد الانتظار" },
        { "TripStatusColor", "#FFCA28" },
        { "StartDateTime", now(state) },
        { "CreationDate", now(state) },
        { "FromCaption", offer.value("FromCaption") },
        { "FromLatitude", offer.value("FromLatitude") },
        { "FromLongitude", offer.value("FromLongitude") },
        { "ToCaption", offer.value("ToCaption") },
        { "ToLatitude", offer.value("ToLatitude") },
        { "ToLongitude", offer.value("ToLongitude") },
        { "AvailableSeat", 0 },
        { "PaymentType", true },
        { "IsDriverArrived", false },
        { "IsPassengerAddCompliant", false },
        { "CarCategoryId", category.value("Id") },
        { "TripCar",
            QJsonObject { { "CarId", car.value("Id") },
                { "CarCategoryName", category.value("Name") },
                { "CarCategoryNameLT", category.value("NameLT") },
                { "CarModelName", car.value("CarModel").toObject().value("Name") },
                { "CarModelNameLT", car.value("CarModel").toObject().value("NameLT") },
                { "CarColorName", car.value("CarColor").toObject().value("Name") },
                { "CarColorNameLT", car.value("CarColor").toObject().value("NameLT") },
                { "CarPlateNumber", car.value("PlateNumber") }, { "CarCategoryImage", "" } } },
        { "Driver", driver },
        { "TripCostCalculatorResponse",
            QJsonObject { { "RealCost", cost }, { "ExpectedCost", cost },
                { "RealCostWithoutCommission", std::round((cost - app) * 100.0) / 100.0 },
                { "AppPercentageValue", app }, { "VatAmount", std::round(vat * 100.0) / 100.0 },
                { "TransportAuthorityFee", 0.0 }, { "AirportAdditionalFees", 0.0 },
                { "CouponValue", 0.0 }, { "ExpectedDistance", std::round(km * 10.0) / 10.0 },
                { "DurationInSeconds", std::round(km * 120.0) } } },
        { "ReservationForDrivers", QJsonArray { reservation } },
    };
    // The captain's way to the pickup, then the ride, as the ride map draws them.
    if (state.ridesRoad) {
        const double fromLat = offer.value("FromLatitude").toDouble();
        const double fromLng = offer.value("FromLongitude").toDouble();
        // A captain who has not reported a position is placed at the pickup, so his route there
        // starts and ends at the same point.
        const DevCaptains::Position at = state.captains.positions.value(
            captainId, DevCaptains::Position { fromLat, fromLng, {} });
        trip.insert("DriverToPassengerRoute",
            state.ridesRoad->routeAddress(at.latitude, at.longitude, fromLat, fromLng));
        trip.insert("FromToRoute",
            state.ridesRoad->routeAddress(fromLat, fromLng, offer.value("ToLatitude").toDouble(),
                offer.value("ToLongitude").toDouble()));
    }
    return trip;
}

} // namespace

void addCaptainRoutes(DevApi& api)
{
    DevState& state = api.devState();

    api.add("GET", "EnableAcceptOfferTrips", [&state](DevCall& call) {
        const QString value = call.query.queryItemValue(QStringLiteral("AcceptOfferTrips"));
        // Only the exact lower-case words count. "True", "1" or a missing value is refused and
        // leaves the flag as it was, instead of being read as false.
        if (!call.userId || (value != u"true" && value != u"false"))
            return invalid();
        state.accounts.updateProfile(
            *call.userId, QJsonObject { { QStringLiteral("AcceptOfferTrips"), value == u"true" } });
        return DevApi::model(state.accounts.userJson(*call.userId));
    });

    api.add("GET", "addCurrentLocation", [&state](DevCall& call) {
        const std::optional<double> lat = queryDecimal(call, QStringLiteral("Latitude"));
        const std::optional<double> lng = queryDecimal(call, QStringLiteral("Longitude"));
        // The trip id must be a number and the time must be present, but neither is stored: the
        // position gets the server's own time.
        if (!call.userId || !lat || !lng || !queryNumber(call, QStringLiteral("tripId"))
            || call.query.queryItemValue(QStringLiteral("dateTime")).isEmpty())
            return invalid();
        state.captains.positions.insert(
            *call.userId, DevCaptains::Position { *lat, *lng, state.captains.now() });
        return DevApi::model(true);
    });

    api.add("GET", "checkDriverStartedTrip", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        const std::optional<QJsonObject> trip = startedTrip(state, *call.userId);
        // Answers 0 when there is no such trip, while getCurrentStartedTripForDriver answers null.
        return DevApi::model(trip ? trip->value(QStringLiteral("TripId")).toInteger() : 0);
    });

    api.add("GET", "getCurrentStartedTripForDriver", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        const std::optional<QJsonObject> trip = startedTrip(state, *call.userId);
        return DevApi::model(trip ? QJsonValue(*trip) : QJsonValue(QJsonValue::Null));
    });

    api.add("POST", "ReservePlace", [&api, &state](DevCall& call) {
        const QJsonValue airport = call.body.value(QStringLiteral("AirportId"));
        const QJsonValue lat = call.body.value(QStringLiteral("Latitude"));
        const QJsonValue lng = call.body.value(QStringLiteral("Longitude"));
        // The body must hold JSON numbers; coordinates sent as text are refused.
        if (!call.userId || !airport.isDouble() || !lat.isDouble() || !lng.isDouble())
            return invalid();
        // Availability is checked before the location, so an off-duty captain gets error 54
        // wherever he is.
        if (!isAvailable(state, *call.userId))
            return DevApi::error(
                400, beAvailableToReserve, QStringLiteral("be_avilable_to_reserve_your_place"));
        for (const QJsonValue& v : airportRows(api)) {
            const QJsonObject row = v.toObject();
            if (row.value(QStringLiteral("Id")).toInteger() != airport.toInteger())
                continue;
            const double metres = DevGeography::distance(lat.toDouble(), lng.toDouble(),
                row.value(QStringLiteral("VextaLatitude")).toDouble(),
                row.value(QStringLiteral("VextaLongitude")).toDouble());
            // A captain exactly on the edge is still inside: with a radius of 500, 500 metres
            // passes and 501 does not. The break leads to the same error as an airport id that
            // matches no row.
            if (metres > row.value(QStringLiteral("VextaRadiusInMeters")).toDouble())
                break;
            return DevApi::model(state.captains.reserve(
                *call.userId, airport.toInteger(), lat.toDouble(), lng.toDouble()));
        }
        return DevApi::error(
            400, notLocatedInVexta, QStringLiteral("You_are_not_located_in_vexta_Radius"));
    });

    api.add("GET", "GetArroundMeOfferTrips", [&api, &state](DevCall& call) {
        const std::optional<double> lat = queryDecimal(call, QStringLiteral("Latitude"));
        const std::optional<double> lng = queryDecimal(call, QStringLiteral("Longitude"));
        if (!call.userId || !lat || !lng)
            return invalid();
        QJsonArray near;
        // With nothing in range the reply is an empty array, not an error.
        for (const QJsonObject& offer : state.captains.offersNear(*lat, *lng, offerRadiusKm(api)))
            near.append(offer);
        return DevApi::model(near);
    });

    api.add("GET", "AcceptOfferTrip", [&state](DevCall& call) {
        const std::optional<qint64> offerId = queryNumber(call, QStringLiteral("OfferTripId"));
        const std::optional<qint64> carId = queryNumber(call, QStringLiteral("CarId"));
        if (!call.userId || !offerId || !carId)
            return invalid();
        // The car is looked up among the caller's own, so another captain's car id gives error 50.
        // Car and offer are both checked before tripOfOffer takes new ids.
        const std::optional<QJsonObject> car = state.cars.car(*call.userId, *carId);
        if (!car)
            return DevApi::error(400, noDefaultCar, QStringLiteral("Result_NoDefaultCar_Found"));
        const std::optional<DevCaptains::Offer> offer = state.captains.openOffer(*offerId);
        if (!offer)
            return DevApi::error(400, offerNotOpen, QStringLiteral("Result_Offer_Not_Available"));
        const QJsonObject trip = tripOfOffer(state, offer->record, *call.userId, *car);
        state.trips.put(trip);
        // The offer goes once its trip is stored, so a second captain accepting it gets error 40.
        state.captains.offers.remove(*offerId);
        // Links the captain to the trip; without this entry startedTrip would not find it.
        state.captains.acceptedTrips.insert(*call.userId, trip.value("TripId").toInteger());
        return DevApi::model(trip);
    });

    api.add("GET", "RejectOfferTrip", [&state](DevCall& call) {
        const std::optional<qint64> offerId = queryNumber(call, QStringLiteral("OfferTripId"));
        if (!call.userId || !offerId)
            return invalid();
        // The offer is removed from the shared list, so a rejection by one captain takes it from
        // the others too. An id that is not in the list also gets true.
        state.captains.offers.remove(*offerId);
        return DevApi::model(true);
    });

    api.add("GET", "GetReservedPlace", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        const std::optional<DevCaptains::Place> place = state.captains.placeOf(*call.userId);
        // Both branches are wrapped in QJsonValue because the conditional needs one common type; a
        // captain without a place gets null.
        return DevApi::model(
            place ? QJsonValue(state.captains.placeJson(*place)) : QJsonValue(QJsonValue::Null));
    });

    api.add("GET", "RemoveReservedPlace", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        // The reply is true whether or not the captain held a place.
        state.captains.leave(*call.userId);
        return DevApi::model(true);
    });
}
