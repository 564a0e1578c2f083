/*
 * Serves the development server's trip calls: paged lists, reviews, publishing a carpool, and the
 * steps of a trip and its reservations up to rating and invoice. Handlers read a trip from
 * state.trips as a JSON copy, check the caller and the current status, edit the copy and put it
 * back; without that put a change is lost. A trip goes from 1 (pending) to 2 (started) to 3
 * (finished), or from 1 to 4. A reservation starts at 1, becomes 2 (accepted), 3 (rejected) or 4
 * (cancelled), then 5 when its trip finishes and 6 once its passenger has rated. Captain's status
 * changes are also sent to the passengers through the hub.
 */
#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevReviews.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"
#include "devserver/DevTripLists.h"
#include "devserver/DevTrips.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>
#include <cmath>

namespace {

// Error codes used by more than one handler here; codes tied to a single rule are written where
// that rule is checked.
const int notYours = 38;
const int invalidTrip = 16;
const int invalidStatus = 17;

// Percent escapes are decoded before parsing. Missing or malformed input gives nullopt, and
// callers choose the fallback with value_or(0): the first page for a list, or id 0 for a lookup.
std::optional<qint64> queryNumber(const DevCall& call, const QString& key)
{
    bool ok = false;
    const qint64 n = call.query.queryItemValue(key, QUrl::FullyDecoded).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The optional keeps a coordinate of 0 apart from a missing one. Callers must test whether it
// holds a value, not whether the number is nonzero.
std::optional<double> queryDecimal(const DevCall& call, const QString& key)
{
    bool ok = false;
    const double d = call.query.queryItemValue(key, QUrl::FullyDecoded).toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// UTC without a zone suffix, the same shape readUtc parses. It reads the system clock, whereas
// addTrip measures its lead time against state.captains.now().
QString now()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// Given for a trip or reservation that was not found as well as for one belonging to somebody
// else, so the two cases look the same to the caller.
DevReply refused()
{
    return DevApi::error(400, notYours, QStringLiteral("Trip does not belong to user"));
}

DevReply badStatus()
{
    return DevApi::error(400, invalidStatus, QStringLiteral("Invalid trip status"));
}

// Applies change to every reservation of the trip that it accepts.
QJsonObject withReservations(QJsonObject trip, const std::function<bool(QJsonObject&)>& change)
{
    QJsonArray list = trip.value("ReservationForDrivers").toArray();
    // r is a copy, so an edit reaches the list only when change returns true. The trip is a copy
    // too: nothing is stored until the caller puts the result.
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject r = list[i].toObject();
        if (change(r))
            list[i] = r;
    }
    trip.insert("ReservationForDrivers", list);
    return trip;
}

// An unknown id gives an empty object, whose fields read as 0. Callers therefore compare
// PassengerId with the caller's id straight away and need no separate test for a missing
// reservation.
QJsonObject reservationById(const QJsonObject& trip, qint64 id)
{
    for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
        if (r.toObject().value("Id").toInteger() == id)
            return r.toObject();
    }
    return {};
}

// The update goes to the other party of the trip only: the passengers for a captain's
// change, the captain for a passenger's.
void tellHub(DevState& state, const QJsonObject& trip, int callerId)
{
    // With no hub sender set there is nobody to tell, and the status change still succeeds.
    if (!state.hubSendToUser)
        return;
    QJsonObject update {
        { "TripId", trip.value("TripId") },
        { "TripStatusId", trip.value("TripStatusId") },
        { "IsDriverArrived", trip.value("IsDriverArrived") },
    };
    // These keys exist only from some stage of the trip on, so they are sent when the trip has
    // them and left out otherwise, not sent as null.
    for (const char* key :
        { "ArrivedDate", "ArrivedLatitude", "ArrivedLongitude", "TripCostCalculatorResponse" }) {
        if (trip.contains(key))
            update.insert(key, trip.value(key));
    }
    // Each person is told once, however many reservations they hold. If captain 7 makes the change
    // and the reservations belong to 12, 15 and 12, the list is 12, 15. An id of 0 means nobody
    // and is skipped. The reservation's status is not looked at.
    QList<int> others;
    const qint64 captain = DevTrips::captainId(trip);
    if (captain != 0 && captain != callerId)
        others.append(int(captain));
    for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
        const int passenger = int(r.toObject().value("PassengerId").toInteger());
        if (passenger != 0 && passenger != callerId && !others.contains(passenger))
            others.append(passenger);
    }
    for (int user : others)
        state.hubSendToUser(user, QStringLiteral("ReceiveTripUpdate"), QJsonArray { update });
}

// The star value of a factor of the sample scale (ids 11 to 15 stand for 1 to 5 stars).
std::optional<qint64> starsOf(qint64 factorId)
{
    // Factor 13 gives 3 stars. Anything outside the scale, including the 0 read from a missing
    // RateFactorId, gives nullopt, which rate answers as invalid input.
    if (factorId < 11 || factorId > 15)
        return std::nullopt;
    return factorId - 10;
}

// Both sides rate through one road: the rater, the reservation, the rule of who
// may rate it, and how the reservation records it.
DevReply rate(DevState& state, DevCall& call, bool forDriver)
{
    // The checks run from who to what to when: the reservation and the caller's part in it, the
    // stars and comment, an earlier rating, then the finished trip. A missing ReservationId reads
    // as 0.
    const qint64 reservationId = call.body.value("ReservationId").toInteger();
    auto trip = state.trips.tripOfReservation(reservationId);
    if (!trip)
        return refused();
    const QJsonObject reservation = reservationById(*trip, reservationId);
    // forDriver says who is being rated, so the caller must be the other side: the reservation's
    // passenger when true, the trip's captain when false.
    const bool allowed = forDriver ? reservation.value("PassengerId").toInteger() == *call.userId
                                   : DevTrips::captainId(*trip) == *call.userId;
    if (!allowed)
        return refused();
    const std::optional<qint64> stars = starsOf(call.body.value("RateFactorId").toInteger());
    if (!stars || !call.body.value("Comment").isString())
        return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
    // The two ratings leave separate marks, status 6 for the passenger's and RatedByDriver for the
    // captain's, so each side can rate once without blocking the other.
    const bool done = forDriver ? reservation.value("StatusId").toInteger() == 6
                                : reservation.value("RatedByDriver").toBool();
    if (done)
        return DevApi::error(400, 46, QStringLiteral("Added before"));
    if (trip->value("TripStatusId").toInteger() != 3)
        return badStatus();
    // The mark goes on this reservation alone; the other passengers of the trip can still rate and
    // be rated.
    state.trips.put(withReservations(*trip, [&](QJsonObject& r) {
        if (r.value("Id").toInteger() != reservationId)
            return false;
        if (forDriver)
            r.insert("StatusId", 6);
        else
            r.insert("RatedByDriver", true);
        return true;
    }));
    const std::optional<DevUser> rater = state.accounts.user(*call.userId);
    // RatedId is the opposite party of RaterId. Name and photo are copied from the rater's profile
    // as it is now, so a later change of profile does not alter this rating.
    const QJsonObject rating {
        { "Id", state.trips.nextRatingId() },
        { "ReservationId", reservationId },
        { "RaterId", *call.userId },
        { "RatedId",
            forDriver ? DevTrips::captainId(*trip) : reservation.value("PassengerId").toInteger() },
        { "IsRateForDriver", forDriver },
        { "RateFactorId", call.body.value("RateFactorId") },
        { "Value", double(*stars) },
        { "Comment", call.body.value("Comment") },
        { "Name", rater ? rater->profile.value("Name") : QJsonValue() },
        { "ProfilePhoto", rater ? rater->profile.value("ProfilePhoto") : QJsonValue() },
    };
    state.trips.ratings.append(rating);
    // The reply drops the two user ids; the stored rating keeps them.
    QJsonObject reply = rating;
    reply.remove("RaterId");
    reply.remove("RatedId");
    return DevApi::model(reply);
}

DevReply listPage(const QList<QJsonObject>& rows, qint64 page)
{
    return DevApi::model(DevTripLists::page(rows, page));
}

// The paged trip lists: "Page" in the query (GET) or the body (POST).
void addListRoutes(DevApi& api)
{
    DevState& state = api.devState();
    using Rows = std::function<QList<QJsonObject>(const DevState&, int, bool)>;
    // Each row pairs a route with a list function and the flag that picks current or previous
    // entries, so a further list of this kind needs one more row and no new handler.
    const struct {
        const char* route;
        Rows rows;
        bool current;
    } pagedByQuery[] = {
        { "getPassengerCurrentRides", DevTripLists::passengerRides, true },
        { "getPassengerPreviousRides", DevTripLists::passengerRides, false },
        { "getDriverCurrentTrip", DevTripLists::driverTrips, true },
        { "getDriverPreviousTrip", DevTripLists::driverTrips, false },
        { "GetCurrentPrebookingTrips", DevTripLists::passengerPrebookings, true },
        { "GetPreviousPrebookingTrips", DevTripLists::passengerPrebookings, false },
    };
    for (const auto& list : pagedByQuery) {
        // The function and the flag are copied into the lambda because the table is local and gone
        // once addListRoutes returns; a reference to it would dangle by the first request.
        api.add("GET", QString::fromLatin1(list.route),
            [&state, rows = list.rows, current = list.current](DevCall& call) {
                return listPage(
                    rows(state, *call.userId, current), queryNumber(call, "Page").value_or(0));
            });
    }

    api.add("GET", "getTourismReservationForDriver", [&state](DevCall& call) {
        // Only the exact text "false" asks for the previous tours. A missing IsCurrent, or any
        // other text, gives the current ones.
        const bool current = call.query.queryItemValue("IsCurrent") != u"false";
        return listPage(DevTripLists::driverTourism(state, *call.userId, current),
            queryNumber(call, "Page").value_or(0));
    });

    api.add("POST", "GetPrebookingTripsForDriver", [&state](DevCall& call) {
        // Everything in the body is optional: missing cities become empty texts, the order
        // defaults to newest first, and the page to 0.
        const QJsonObject& b = call.body;
        return listPage(
            DevTripLists::openPrebookings(state, *call.userId, b.value("SourceCity").toString(),
                b.value("DistinationCity").toString(), b.value("FromNewestDate").toBool(true)),
            b.value("Page").toInteger(0));
    });

    api.add("POST", "findTrip", [&state](DevCall& call) {
        const QJsonObject& b = call.body;
        // StartDateTime wins when both names are sent; StartDate is read only without it.
        const QString start = b.contains("StartDateTime") ? b.value("StartDateTime").toString()
                                                          : b.value("StartDate").toString();
        return listPage(
            DevTripLists::carpoolsNear(state, *call.userId, b.value("FromLatitude").toDouble(),
                b.value("FromLongitude").toDouble(), b.value("ToLatitude").toDouble(),
                b.value("ToLongitude").toDouble(), start),
            b.value("Page").toInteger(0));
    });
}

// The reviews of the caller and their summary.
void addReviewRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "getRateSummary", [&state](DevCall& call) {
        return DevApi::model(DevReviews::summary(state, *call.userId));
    });
    api.add("GET", "getAllRates", [&state](DevCall& call) {
        return listPage(DevReviews::of(state, *call.userId), queryNumber(call, "Page").value_or(0));
    });
}

// One above the highest stored id, and at least 1001. Tours share the store, so after a tour
// numbered 3000 the next carpool is 3001.
qint64 nextTripId(const DevState& state)
{
    qint64 top = 1000;
    for (const QJsonObject& trip : state.trips.all())
        top = std::max(top, trip.value("TripId").toInteger());
    return top + 1;
}

// A server date, fractions of seconds ignored; invalid when it does not parse.
QDateTime readUtc(const QJsonValue& text)
{
    // Cutting at the first dot turns "2026-05-01T10:00:00.123" into "2026-05-01T10:00:00", which
    // the strict format needs. An empty or missing value stays invalid, and callers must test
    // isValid.
    QDateTime date = QDateTime::fromString(
        text.toString().section(QLatin1Char('.'), 0, 0), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // Keeps the digits and declares them UTC; the parsed value would otherwise count as the
    // server's local time.
    date.setTimeZone(QTimeZone::utc());
    return date;
}

// A captain's start must leave him time to get to the pickup.
const qint64 minimumLeadSeconds = 120;

// A captain allowed to share rides publishes a carpool trip in one of his own cars:
// pending, its seats all free, found by the passengers' search of its cities.
// The trip's car as trips carry it; its category's picture, kept as a path on this
// server, becomes a full address, as the captain's car list gives it.
QJsonObject tripCarWithPicture(const DevCall& call, const QJsonObject& car)
{
    QJsonObject tripCar = DevTrips::tripCarOf(car);
    // Only a path with a leading slash is completed. An empty picture or one that is already a
    // full address stays as it is.
    const QString image = tripCar.value("CarCategoryImage").toString();
    if (image.startsWith(QLatin1Char('/')))
        tripCar.insert("CarCategoryImage",
            QStringLiteral("http://%1%2")
                .arg(QString::fromLatin1(call.request.header("Host")), image));
    return tripCar;
}

// Checks the permission, the required keys, the car, the seats and the start in that order, then
// builds the trip and stores it. Each failure returns at once, so nothing is stored for a refused
// call.
DevReply addTrip(DevState& state, DevCall& call)
{
    const std::optional<DevUser> user = state.accounts.user(*call.userId);
    if (!user || !user->profile.value("HasRideSharingCreationPermission").toBool())
        return DevApi::error(400, 112, QStringLiteral("No ride sharing creation permission"));
    const QJsonObject& b = call.body;
    // Missing and null are refused alike. The type is not tested here; a coordinate that is no
    // number would read as 0 further down.
    for (const char* key : { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude",
             "ToLatitude", "ToLongitude" }) {
        if (b.value(key).isUndefined() || b.value(key).isNull())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
    }
    // The lookup takes the caller's id together with the car's, so a car of another user and an
    // unknown car both come back empty and get code 14, as does a CarId that is not a number.
    const std::optional<QJsonObject> car = b.value("CarId").isDouble()
        ? state.cars.car(*call.userId, b.value("CarId").toInteger(-1))
        : std::nullopt;
    if (!car)
        return DevApi::error(400, 14, QStringLiteral("This car belongs to another user"));
    // A fraction such as 2.5 cannot become an integer and falls back to 0, which the next test
    // refuses. The upper limit is the seat count of the chosen car: for a car with 4 seats, 1 to 4
    // are accepted.
    const qint64 seats = b.value("SeatCount").isDouble() ? b.value("SeatCount").toInteger(0) : 0;
    if (seats < 1 || seats > car->value("SeatCount").toInteger())
        return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
    const QDateTime start = readUtc(b.value("StartDateTime"));
    if (!start.isValid() || start < state.captains.now().addSecs(minimumLeadSeconds))
        return DevApi::error(400, 110, QStringLiteral("Invalid start time"));

    // The city names come from the district nearest to each point, not from the captions the
    // captain typed, so trips carry the server's own spelling of a city.
    const DevDistrict& from = DevGeography::nearest(
        b.value("FromLatitude").toDouble(), b.value("FromLongitude").toDouble());
    const DevDistrict& to = DevGeography::nearest(
        b.value("ToLatitude").toDouble(), b.value("ToLongitude").toDouble());
    // AvailableSeat starts equal to SeatCount. addReservation lowers it and CancelReservation
    // raises it again, while SeatCount keeps the number first offered.
    QJsonObject trip {
        { "TripId", nextTripId(state) },
        { "TripTypeId", 1 },
        { "TripTypeName", "Carpooling" },
        { "TripTypeNameLT", "مشاركة" },
        { "TripStatusId", 1 },
        { "TripStatusName", "Pending" },
        { "TripStatusNameLT", "قيد الانتظار" },
        { "TripStatusColor", "#F5A623" },
        { "CreationDate", now() },
        { "SourceCity", from.city },
        { "DistinationCity", to.city },
        { "IsThreePassengersInBack", false },
        { "PaymentType", true },
        { "IsDriverArrived", false },
        { "IsPassengerAddCompliant", false },
        { "RatedByPassenger", false },
        { "SeatCount", seats },
        { "AvailableSeat", seats },
        { "CarCategoryId", car->value("CarCategory").toObject().value("Id") },
        { "Driver", DevPrebook::driverOf(state, *call.userId) },
        { "TripCar", tripCarWithPicture(call, *car) },
        { "ReservationForDrivers", QJsonArray {} },
    };
    // Copied as sent, and a key the body lacks stays absent from the trip. StartDateTime has
    // passed readUtc by now, but it is the original text that is kept, fractions included.
    for (const char* key : { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude",
             "ToLatitude", "ToLongitude", "StartDateTime", "EndDateTime", "Description" }) {
        if (b.contains(key))
            trip.insert(key, b.value(key));
    }
    // The cost record takes the client's figures; addReservation later reads the seat price from
    // its RealCost. The commission is rounded to two decimals: RealCost 23 and
    // RealCostWithoutCommission 20.125 differ by 2.875, which times 100 is 287.5, rounds to 288
    // and gives 2.88.
    QJsonObject cost;
    for (const char* key : { "DurationInSeconds", "ExpectedDistance", "ExpectedCost", "RealCost",
             "RealCostWithoutCommission" }) {
        if (b.contains(key))
            cost.insert(key, b.value(key));
    }
    if (b.contains("SystemSettingId"))
        cost.insert("AirportId", b.value("SystemSettingId"));
    // The commission is what the passenger pays above the captain's net price.
    if (b.contains("RealCost") && b.contains("RealCostWithoutCommission"))
        cost.insert("AppPercentageValue",
            std::round(
                (b.value("RealCost").toDouble() - b.value("RealCostWithoutCommission").toDouble())
                * 100.0)
                / 100.0);
    trip.insert("TripCostCalculatorResponse", cost);
    // The seat price the passengers' search shows.
    if (b.contains("RealCost"))
        trip.insert("RealCost", b.value("RealCost"));
    state.trips.put(trip);
    return DevApi::model(trip);
}

} // namespace

// Registers the list, review and trip routes. The handlers hold the DevState by reference, so it
// must live as long as they can be called, and they read *call.userId without a test, so it must
// be set beforehand.
void addTripsRoutes(DevApi& api)
{
    DevState& state = api.devState();
    addListRoutes(api);
    addReviewRoutes(api);
    api.add("POST", "AddTrip", [&state](DevCall& call) { return addTrip(state, call); });

    // Once per reservation, by its passenger.
    api.add("POST", "AddTripComplaint", [&state](DevCall& call) {
        // A missing id reads as 0. An unknown reservation and one of another passenger are refused
        // in the same way, before the complaint itself is looked at.
        const qint64 reservationId = call.body.value("ReservationId").toInteger();
        auto trip = state.trips.tripOfReservation(reservationId);
        if (!trip
            || reservationById(*trip, reservationId).value("PassengerId").toInteger()
                != *call.userId)
            return refused();
        if (!call.body.value("Compliant").isString())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        if (trip->value("IsPassengerAddCompliant").toBool())
            return DevApi::error(400, 46, QStringLiteral("Added before"));
        trip->insert("IsPassengerAddCompliant", true);
        state.trips.put(*trip);
        // The complaint goes back in the reply, while the trip keeps just the flag. Its id comes
        // from the same sequence as the ratings, so the two never share a number.
        return DevApi::model(QJsonObject {
            { "Id", state.trips.nextRatingId() },
            { "ReservationId", reservationId },
            { "CreationDate", now() },
            { "Compliant", call.body.value("Compliant") },
            { "Status", false },
        });
    });

    api.add("POST", "RateADriver", [&state](DevCall& call) { return rate(state, call, true); });
    api.add("POST", "RateAPassenger", [&state](DevCall& call) { return rate(state, call, false); });

    // A trip of the generated history answers from that history.
    const auto tripOrHistory = [&state](qint64 id) {
        // Stored trips come first, and the history is asked only when the store has none with this
        // id. The handlers below capture this lambda by copy, since it is a local of
        // addTripsRoutes.
        std::optional<QJsonObject> trip = state.trips.trip(id);
        return trip ? trip : DevTripLists::historyTrip(state, id);
    };
    api.add("GET", "getDriverTripDetails", [&state, tripOrHistory](DevCall& call) {
        const auto trip = tripOrHistory(queryNumber(call, "tripId").value_or(0));
        // Prebookings have their own rule for which captains may read them and their own view, so
        // they are sorted out before the plain test that the caller is the trip's captain.
        if (trip && DevPrebook::isPrebooking(*trip)) {
            if (!DevPrebook::captainMayRead(*trip, *call.userId))
                return refused();
            return DevApi::model(DevPrebook::captainView(*trip, *call.userId));
        }
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return refused();
        return DevApi::model(*trip);
    });

    api.add("GET", "getTripDetailsForPassenger", [&state, tripOrHistory](DevCall& call) {
        const auto trip = tripOrHistory(queryNumber(call, "tripId").value_or(0));
        if (!trip)
            return DevApi::error(400, invalidTrip, QStringLiteral("Invalid trip"));
        if (DevPrebook::isPrebooking(*trip))
            return DevApi::model(DevPrebook::passengerView(*trip, *call.userId));
        return DevApi::model(DevTrips::passengerView(*trip, *call.userId));
    });

    // 2 after the arrival, 3 from started (with the captain's position), 4 while pending.
    api.add("GET", "updateTripStatus", [&state](DevCall& call) {
        // Looks in the stored trips alone: a history trip can be read but not moved to another
        // status.
        auto trip = state.trips.trip(queryNumber(call, "tripId").value_or(0));
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return refused();
        const qint64 wanted = queryNumber(call, "statusId").value_or(0);
        // A trip without a status counts as pending. The allowed moves are 1 to 2 once
        // ArrivedToPickUpPoint has set the flag, 2 to 3 with both coordinates, and 1 to 4.
        // Everything else, such as 2 to 4 or a missing statusId, ends in badStatus before anything
        // is stored.
        const qint64 current = trip->value("TripStatusId").toInteger(1);
        const bool arrived = trip->value("IsDriverArrived").toBool();
        const bool located = queryDecimal(call, "latitude") && queryDecimal(call, "longitude");
        if (wanted == 2 && current == 1 && arrived) {
            // The real start replaces the planned one.
            trip->insert("StartDateTime", now());
        } else if (wanted == 3 && current == 2 && located) {
            trip->insert("EndDateTime", now());
            *trip = withReservations(*trip, [](QJsonObject& r) {
                // Only accepted reservations finish with the trip. Those still waiting, rejected
                // or cancelled keep their status.
                if (r.value("StatusId").toInteger() != 2)
                    return false;
                r.insert("StatusId", 5);
                return true;
            });
        } else if (!(wanted == 4 && current == 1)) {
            return badStatus();
        }
        DevTrips::setStatus(*trip, wanted);
        // Stored before the hub is told, so a passenger who reloads the trip on the message reads
        // the new status.
        state.trips.put(*trip);
        tellHub(state, *trip, *call.userId);
        return DevApi::model(*trip);
    });

    api.add("GET", "ArrivedToPickUpPoint", [&state](DevCall& call) {
        auto trip = state.trips.trip(queryNumber(call, "TripId").value_or(0));
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return refused();
        const auto latitude = queryDecimal(call, "ArrivedLatitude");
        const auto longitude = queryDecimal(call, "ArrivedLongitude");
        // Arrival counts only while the trip is pending, and needs both coordinates. Calling again
        // before the start is allowed and overwrites the time and position.
        if (trip->value("TripStatusId").toInteger(1) != 1 || !latitude || !longitude)
            return badStatus();
        trip->insert("IsDriverArrived", true);
        trip->insert("ArrivedDate", now());
        trip->insert("ArrivedLatitude", *latitude);
        trip->insert("ArrivedLongitude", *longitude);
        state.trips.put(*trip);
        tellHub(state, *trip, *call.userId);
        return DevApi::model(*trip);
    });

    api.add("GET", "AcceptOrRejectReservation", [&state](DevCall& call) {
        const qint64 id = queryNumber(call, "reservationID").value_or(0);
        auto trip = state.trips.tripOfReservation(id);
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return refused();
        // Each reservation is decided once: after 2 or 3, a further call gets badStatus. A
        // reservation without a status counts as waiting.
        if (reservationById(*trip, id).value("StatusId").toInteger(1) != 1)
            return badStatus();
        // Only the exact text "true" accepts. A missing or differently written isAccept rejects
        // the reservation.
        const bool accept = call.query.queryItemValue("isAccept") == u"true";
        state.trips.put(withReservations(*trip, [&](QJsonObject& r) {
            if (r.value("Id").toInteger() != id)
                return false;
            r.insert("StatusId", accept ? 2 : 3);
            return true;
        }));
        return DevApi::model(true);
    });

    // false for a reservation already cancelled or finished.
    api.add("GET", "CancelReservation", [&state](DevCall& call) {
        const qint64 id = queryNumber(call, "reservationID").value_or(0);
        auto trip = state.trips.tripOfReservation(id);
        if (!trip)
            return refused();
        const QJsonObject reservation = reservationById(*trip, id);
        if (reservation.value("PassengerId").toInteger() != *call.userId)
            return refused();
        const qint64 status = reservation.value("StatusId").toInteger(1);
        // Waiting, accepted and rejected reservations (1, 2, 3) go on to be cancelled. The rest
        // answer false with a normal reply, not an error.
        if (status == 4 || status >= 5)
            return DevApi::model(false);
        QJsonObject changed = withReservations(*trip, [&](QJsonObject& r) {
            if (r.value("Id").toInteger() != id)
                return false;
            r.insert("StatusId", 4);
            return true;
        });
        // Gives the seats back: with 1 seat free, cancelling a reservation for 2 leaves 3. The
        // status and the seats change in one copy and are stored by a single put.
        changed.insert("AvailableSeat",
            changed.value("AvailableSeat").toInteger()
                + reservation.value("SeatCount").toInteger());
        state.trips.put(changed);
        return DevApi::model(true);
    });

    api.add("POST", "addReservation", [&state](DevCall& call) {
        auto trip = state.trips.trip(call.body.value("TripId").toInteger());
        if (!trip)
            return DevApi::error(400, invalidTrip, QStringLiteral("Invalid trip"));
        if (DevTrips::captainId(*trip) == *call.userId)
            return DevApi::error(400, 26, QStringLiteral("Driver cannot book his trip"));
        // A live reservation blocks a second one, but a cancelled one (4) does not, so a passenger
        // may book again. The new booking is appended and the old entry stays in the list.
        const auto own = DevTrips::reservationOf(*trip, *call.userId);
        if (own && own->value("StatusId").toInteger(1) != 4)
            return DevApi::error(400, 25, QStringLiteral("You already booked this trip"));
        // A missing SeatCount reads as 0 and is refused here. The upper test keeps AvailableSeat
        // from going below 0 when the seats are subtracted at the end.
        const qint64 seats = call.body.value("SeatCount").toInteger();
        if (seats < 1 || seats > trip->value("AvailableSeat").toInteger())
            return DevApi::error(400, 20, QStringLiteral("No available seats"));
        const QJsonValue coupon = call.body.value("Coupon");
        double couponValue = 0;
        // Leaving the key out means no coupon. A key that is present must match, so null or an
        // empty text is answered as an invalid coupon.
        if (!coupon.isUndefined()) {
            if (coupon.toString() != u"RAMADAN")
                return DevApi::error(400, 47, QStringLiteral("Invalid coupon"));
            couponValue = 10;
        }
        const std::optional<DevUser> user = state.accounts.user(*call.userId);
        const QJsonObject profile = user ? user->profile : QJsonObject();
        // The price is per seat, and the coupon is taken once from the sum: 3 seats at 25 cost 75
        // without and 65 with it. A trip without RealCost gives a price of 0.
        const double price
            = trip->value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
        const QJsonObject reservation {
            { "Id", state.trips.nextReservationId() },
            { "TripId", trip->value("TripId") },
            { "PassengerId", *call.userId },
            { "PassengerName", profile.value("Name") },
            { "PassengerPhoneKey", profile.value("PhoneKey") },
            { "PassengerPhoneNumber", profile.value("PhoneNumber") },
            { "PassengerEmail", profile.value("Email") },
            { "PassengerProfilePhoto", profile.value("ProfilePhoto") },
            { "StatusId", 1 },
            { "SeatCount", seats },
            { "PaymentType", call.body.value("PaymentType").toBool() },
            { "SeatsCostWithoutCoupon", price * seats },
            { "SeatsCost", price * seats - couponValue },
            { "CouponValue", couponValue },
            { "CancelationCost", 0.0 },
            { "ReservationTourismRoutes", QJsonArray {} },
        };
        // The longer list and the lower seat count go into the same copy before the put, so the
        // store never shows one without the other.
        QJsonArray list = trip->value("ReservationForDrivers").toArray();
        list.append(reservation);
        trip->insert("ReservationForDrivers", list);
        trip->insert("AvailableSeat", trip->value("AvailableSeat").toInteger() - seats);
        state.trips.put(*trip);
        return DevApi::model(reservation);
    });

    // Once per finished trip, by one of its passengers.
    api.add("POST", "AddRequestTaxInvoiceForPassenger", [&state](DevCall& call) {
        auto trip = state.trips.trip(call.body.value("TripId").toInteger());
        if (!trip || !DevTrips::reservationOf(*trip, *call.userId))
            return refused();
        // The stored request is itself the mark: as long as the key exists, a further call is
        // refused, whatever its Status.
        if (trip->contains("RequestTaxInvoice"))
            return DevApi::error(400, 46, QStringLiteral("Added before"));
        if (trip->value("TripStatusId").toInteger() != 3)
            return badStatus();
        const QJsonObject request {
            { "Id", state.trips.nextInvoiceId() },
            { "TripId", trip->value("TripId") },
            { "UserId", *call.userId },
            { "CreationDate", now() },
            { "Status", 0 },
        };
        trip->insert("RequestTaxInvoice", request);
        state.trips.put(*trip);
        return DevApi::model(request);
    });
}
