/*
 * Registers the request handlers that price, search, prebook and book carpool trips, all working
 * on one shared DevState. A handler first checks the types of what it was sent, then, where they
 * matter, the caller's rights and the trip's status, and answers with a numbered 400 error at the
 * first check that fails. Writes to the state come after these checks, so a refused request leaves
 * it as it was. Trips are plain JSON objects: the booking handler edits its own copy and stores it
 * back with put. For a trip with a SeatCount, the reservations inside it decide how many seats are
 * free.
 */
#include "devserver/DevApi.h"
#include "devserver/DevCarpoolSearch.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"
#include "devserver/DevTripLists.h"
#include "devserver/DevTrips.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <cmath>
#include <optional>

namespace {

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

// A missing key reads as an undefined value, so it is refused just like a wrong type. A number
// sent as text, such as "12", fails too.
bool isNumber(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).isDouble();
}

bool isWhole(const QJsonObject& body, const char* key)
{
    const QJsonValue v = body.value(QLatin1String(key));
    return v.isDouble() && std::floor(v.toDouble()) == v.toDouble();
}

// The day plan's price per kilometre of a category, from the metadata's plans.
std::optional<double> kilometrePrice(const DevApi& api, qint64 categoryId)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return std::nullopt;
    // A parse error or a missing level yields an empty object or array at each step, so damaged
    // metadata ends as an empty list and the caller gets nullopt.
    const QJsonArray plans = QJsonDocument::fromJson(*meta)
                                 .object()
                                 .value(QStringLiteral("model"))
                                 .toObject()
                                 .value(QStringLiteral("settings"))
                                 .toArray();
    // The first plan of the category wins. A matching plan without a KMPrice gives 0, not nullopt;
    // nullopt means that no plan was found.
    for (const QJsonValue& plan : plans) {
        const QJsonObject p = plan.toObject();
        if (p.value(QStringLiteral("CarCategoryId")).toInteger() == categoryId)
            return p.value(QStringLiteral("KMPrice")).toDouble();
    }
    return std::nullopt;
}

double cents(double amount)
{
    // Rounds to two decimals, for example 10.346 to 1034.6, then 1035, then 10.35.
    return std::round(amount * 100.0) / 100.0;
}

bool isText(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).isString();
}

bool isFlag(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).isBool();
}

// The body of a route search or a prebooking: every key of the request with its type.
bool isPrebookingBody(const QJsonObject& body)
{
    for (const char* key : { "FromCaption", "ToCaption", "StartDateTime", "EndDateTime" })
        if (!isText(body, key))
            return false;
    for (const char* key : { "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude",
             "ExpectedDistance", "ExpectedCost", "RealCost", "RealCostWithoutCommission" })
        if (!isNumber(body, key))
            return false;
    if (!isWhole(body, "CarCategoryId") || !isWhole(body, "SystemSettingId")
        || !isFlag(body, "PaymentType"))
        return false;
    // Coupon is the one optional key, but a null Coupon counts as present and is refused because
    // it is not text.
    return !body.contains(QStringLiteral("Coupon")) || isText(body, "Coupon");
}

QDateTime readUtc(const QString& text)
{
    // The format has no place for fractions or a zone mark, so everything from the first dot on is
    // cut: a time part of 08:30:00.250Z is read as 08:30:00. Text that does not fit gives an
    // invalid date, which the caller has to test with isValid.
    QDateTime date = QDateTime::fromString(
        text.section(QLatin1Char('.'), 0, 0), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    // The parsed date starts out as local time. Setting the zone keeps the clock reading and
    // declares it UTC, whereas a conversion would shift the hour by the server's own offset.
    date.setTimeZone(QTimeZone::utc());
    return date;
}

// The metadata's "PrebookingMinutesDelay" (10 when it is missing).
qint64 prebookingDelay(const DevApi& api)
{
    const std::optional<QByteArray> meta = api.fixture(QStringLiteral("MetaData/GetAll"));
    if (!meta)
        return 10;
    // Only the first entry of ApplicationSettings is read. An empty array gives an undefined value
    // at index 0, which falls through to the default below.
    const QJsonValue delay = QJsonDocument::fromJson(*meta)
                                 .object()
                                 .value(QStringLiteral("model"))
                                 .toObject()
                                 .value(QStringLiteral("ApplicationSettings"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("PrebookingMinutesDelay"));
    return delay.isDouble() ? delay.toInteger() : 10;
}

// The prebooked full-car trip a request describes, as the route search proposes it.
QJsonObject prebookingTripOf(const QJsonObject& body, int userId)
{
    // This is a proposal only: it has no TripId and is not stored. The copied keys must be among
    // those isPrebookingBody has checked, or they could be missing from the result.
    QJsonObject trip;
    for (const char* key :
        { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude",
            "StartDateTime", "EndDateTime", "ExpectedDistance", "ExpectedCost", "RealCost",
            "RealCostWithoutCommission", "CarCategoryId", "PaymentType" })
        trip.insert(QLatin1String(key), body.value(QLatin1String(key)));
    trip.insert(QStringLiteral("UserId"), userId);
    trip.insert(QStringLiteral("PrebookingTripStatusId"), 6);
    trip.insert(QStringLiteral("IsGoingOnly"), 1);
    return trip;
}

qint64 nextTripId(const DevState& state)
{
    // Starting at 4000 makes 4001 the lowest id handed out. With a highest stored id of 4007 the
    // result is 4008. The id is not reserved, so the trip must be stored before the next call or
    // the same id comes out again.
    qint64 highest = 4000;
    for (const QJsonObject& trip : state.trips.all())
        highest = std::max(highest, trip.value(QStringLiteral("TripId")).toInteger());
    return highest + 1;
}

// Whether the user captains any trip.
bool isCaptain(const DevState& state, int userId)
{
    for (const QJsonObject& trip : state.trips.all())
        if (DevTrips::captainId(trip) == userId)
            return true;
    return false;
}

// The account whose calling code and number make up the E.164 text, if any.
std::optional<DevUser> userByE164(const DevState& state, const QString& e164)
{
    if (!e164.startsWith(QLatin1Char('+')))
        return std::nullopt;
    // keyLength counts the plus sign, so calling codes of one to three digits are tried. For
    // "+4412345" the lengths 2, 3 and 4 look up "412345", "12345" and "2345". The bound against
    // the size keeps at least one digit for the number.
    for (int keyLength = 2; keyLength <= 4 && keyLength < e164.size(); ++keyLength) {
        const std::optional<DevUser> user = state.accounts.userByPhone(e164.mid(keyLength));
        // A matching number is not enough, since the same digits can belong to another calling
        // code. Key and number joined must give the whole text again, or the next split is tried.
        if (user
            && user->profile.value("PhoneKey").toString()
                    + user->profile.value("PhoneNumber").toString()
                == e164)
            return user;
    }
    return std::nullopt;
}

// The seats of the trip no pending or accepted reservation holds.
qint64 freeSeats(const QJsonObject& trip)
{
    // Trips without a SeatCount, such as those AddPrebookingTrip stores, carry their free seats
    // directly in AvailableSeat.
    if (!trip.value("SeatCount").isDouble())
        return trip.value("AvailableSeat").toInteger();
    qint64 held = 0;
    for (const QJsonValue& r : trip.value("ReservationForDrivers").toArray()) {
        // A reservation without a StatusId counts as pending and holds its seats. With a SeatCount
        // of 4 and reservations of 2 seats in status 1, 1 seat in status 2 and 1 seat in status 3,
        // held is 3 and one seat is free.
        const qint64 status = r.toObject().value("StatusId").toInteger(1);
        if (status == 1 || status == 2)
            held += r.toObject().value("SeatCount").toInteger();
    }
    return trip.value("SeatCount").toInteger() - held;
}

} // namespace

void addCarpoolRoutes(DevApi& api)
{
    // The price of one carpool seat: the captain's net price when he named one, else
    // the category's kilometre price over the distance shared by four; the passenger
    // pays 15 % on top.
    api.add("POST", "TripCostCalculator", [&api](DevCall& call) {
        const QJsonObject& body = call.body;
        if (!isNumber(body, "FromLatitude") || !isNumber(body, "FromLongitude")
            || !isNumber(body, "ExpectedDistance") || !isWhole(body, "TripTypeID")
            || !isWhole(body, "CarCategoryId")
            || (body.contains(QStringLiteral("RealCostWithoutCommission"))
                && !isNumber(body, "RealCostWithoutCommission")))
            return invalidParameters();
        if (body.value(QStringLiteral("TripTypeID")).toInteger() != 1)
            return invalidParameters();
        // The category must have a plan even when the captain names his own price, so an unknown
        // category is refused in both cases.
        const std::optional<double> perKm
            = kilometrePrice(api, body.value(QStringLiteral("CarCategoryId")).toInteger());
        if (!perKm)
            return invalidParameters();
        const double distance = body.value(QStringLiteral("ExpectedDistance")).toDouble();
        // At 1.8 per kilometre over 40 km the net seat price is 1.8 * 40 / 4 = 18.00.
        const double net = cents(body.contains(QStringLiteral("RealCostWithoutCommission"))
                ? body.value(QStringLiteral("RealCostWithoutCommission")).toDouble()
                : *perKm * distance / 4.0);
        // The commission is taken on the net price already rounded, so the two amounts in the
        // answer agree with each other: 18.00 gives 20.70.
        const double withCommission = cents(net * 1.15);
        return DevApi::model(
            QJsonObject { { "RealCostWithoutCommission", net }, { "RealCost", withCommission },
                { "ExpectedCost", withCommission }, { "ExpectedDistance", distance } });
    });
    // The handlers keep references to the api and its state, so both must stay alive as long as
    // requests can arrive.
    DevState& state = api.devState();

    // A passenger's route search: the carpool trips on the route that day, summed up,
    // and the prebooked full car that could be asked for instead.
    api.add("POST", "GetPrebookingTripOrCarboolingTrips", [&state](DevCall& call) {
        const QJsonObject& body = call.body;
        if (!isPrebookingBody(body))
            return invalidParameters();
        // The trips the carpool list would show for the same route and day.
        const QList<QJsonObject> found
            = DevTripLists::carpoolsNear(state, *call.userId, body.value("FromLatitude").toDouble(),
                body.value("FromLongitude").toDouble(), body.value("ToLatitude").toDouble(),
                body.value("ToLongitude").toDouble(), body.value("StartDateTime").toString());
        // Nothing is stored by a search. The proposal is included whether or not any carpool was
        // found; the caller gets a real trip id only from AddPrebookingTrip.
        return DevApi::model(
            QJsonObject { { "CarPoolingSearchResponse", DevCarpoolSearch::summary(found) },
                { "PrebookingTrip", prebookingTripOf(body, *call.userId) } });
    });

    // A prebooked trip request of the caller: type 3, created, waiting for offers.
    api.add("POST", "AddPrebookingTrip", [&api, &state](DevCall& call) {
        const QJsonObject& body = call.body;
        if (!isPrebookingBody(body))
            return invalidParameters();
        const QDateTime start = readUtc(body.value("StartDateTime").toString());
        // The delay is in minutes and addSecs takes seconds, so a delay of 10 adds 600. A start
        // exactly at the limit is accepted.
        if (!start.isValid() || start < state.now().addSecs(prebookingDelay(api) * 60))
            return DevApi::error(400, 110, QStringLiteral("Invalid start time"));
        const std::optional<DevUser> passenger = state.accounts.user(*call.userId);
        // Without an account the profile is empty, and QJsonObject drops keys given an undefined
        // value, so the passenger's name and phone are then simply absent.
        const QJsonObject profile = passenger ? passenger->profile : QJsonObject();
        // The id is taken once and used for both the trip and its reservation, which must name the
        // same trip.
        const qint64 id = nextTripId(state);
        const double cost = body.value("RealCost").toDouble();
        // The caller's own pending reservation asks for all 4 seats, as the request is for a full
        // car.
        QJsonObject trip {
            { "TripId", id },
            { "TripTypeId", 3 },
            { "TripTypeName", "Prebooking" },
            { "TripTypeNameLT", QStringLiteral("حجز مسبق") },
            { "TripStatusId", 6 },
            { "TripStatusName", "Created" },
            { "TripStatusNameLT", QStringLiteral("تم الإنشاء") },
            { "TripStatusColor", "#3DA0D8" },
            { "CreationDate",
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) },
            { "AvailableSeat", 4 },
            { "IsDriverArrived", false },
            { "TripCostCalculatorResponse",
                QJsonObject { { "RealCost", cost },
                    { "RealCostWithoutCommission", body.value("RealCostWithoutCommission") },
                    { "ExpectedDistance", body.value("ExpectedDistance") } } },
            { "ReservationForDrivers",
                QJsonArray {
                    QJsonObject { { "Id", state.trips.nextReservationId() }, { "TripId", id },
                        { "PassengerId", *call.userId }, { "PassengerName", profile.value("Name") },
                        { "PassengerPhoneKey", profile.value("PhoneKey") },
                        { "PassengerPhoneNumber", profile.value("PhoneNumber") }, { "StatusId", 1 },
                        { "SeatCount", 4 }, { "SeatsCost", cost },
                        { "PaymentType", body.value("PaymentType") } } } },
            { "PrebookingOffers", QJsonArray {} },
        };
        for (const char* key :
            { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude", "ToLatitude",
                "ToLongitude", "StartDateTime", "EndDateTime", "CarCategoryId", "PaymentType" })
            trip.insert(QLatin1String(key), body.value(QLatin1String(key)));
        state.trips.put(trip);
        return DevApi::model(trip);
    });

    // A trip alert: the caller hears of carpools published on the route later.
    api.add("POST", "AddWaitingTrip", [&state](DevCall& call) {
        const QJsonObject& body = call.body;
        for (const char* key : { "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude" })
            if (!isNumber(body, key))
                return invalidParameters();
        // The new id is one above the highest in the list: ids 1, 2 and 5 give 6, and an empty
        // list gives 1.
        qint64 id = 1;
        for (const QJsonObject& alert : std::as_const(state.tripRequests.waitingTrips))
            id = std::max(id, alert.value("Id").toInteger() + 1);
        QJsonObject alert { { "Id", id }, { "UserId", *call.userId } };
        for (const char* key : { "FromLatitude", "FromLongitude", "ToLatitude", "ToLongitude" })
            alert.insert(QLatin1String(key), body.value(QLatin1String(key)));
        state.tripRequests.waitingTrips.append(alert);
        return DevApi::model(alert);
    });
    // A captain looks a passenger up by phone; only what the form shows is answered.
    api.add("GET", "GetUserByPhone", [&state](DevCall& call) {
        // This test comes before the lookup, so a caller who captains no trip gets the same answer
        // whether or not the number is registered.
        if (!isCaptain(state, *call.userId))
            return DevApi::error(400, 38, QStringLiteral("Not allowed"));
        // Full decoding turns %2B into the plus sign that userByE164 insists on.
        const std::optional<DevUser> user
            = userByE164(state, call.query.queryItemValue("PhoneNumber", QUrl::FullyDecoded));
        if (!user)
            return DevApi::error(400, 37, QStringLiteral("User not registered yet"));
        // The profile is copied key by key from a fixed list, so a field added to profiles later
        // stays out of the answer until it is named here.
        QJsonObject answer;
        for (const char* key : { "Id", "Name", "Email", "PhoneNumber", "PhoneKey", "Gender" })
            if (user->profile.contains(QLatin1String(key)))
                answer.insert(QLatin1String(key), user->profile.value(QLatin1String(key)));
        return DevApi::model(answer);
    });

    // The captain books seats on his own trip for a passenger, registered or new; the
    // seats are priced here, accepted and paid in cash.
    api.add("POST", "AddReservationForNewUser", [&state](DevCall& call) {
        const QJsonObject& body = call.body;
        for (const char* key : { "Name", "Email", "PhoneNumber", "PhoneKey" })
            if (!isText(body, key))
                return invalidParameters();
        // Gender may be left out at this point, because it is needed only when an account has to
        // be created further down.
        if (!isWhole(body, "TripId") || !isWhole(body, "SeatCount") || !isNumber(body, "SeatsCost")
            || !isFlag(body, "IsSaudi")
            || (body.contains(QStringLiteral("Gender")) && !isFlag(body, "Gender")))
            return invalidParameters();
        // An unknown trip and a trip of another captain get the same reply. The object is a copy,
        // so the edits below take effect only through put.
        std::optional<QJsonObject> trip = state.trips.trip(body.value("TripId").toInteger());
        if (!trip || DevTrips::captainId(*trip) != *call.userId)
            return DevApi::error(400, 38, QStringLiteral("Not allowed"));
        if (trip->value("TripStatusId").toInteger() != 1)
            return DevApi::error(400, 17, QStringLiteral("Invalid trip status"));
        const qint64 seats = body.value("SeatCount").toInteger();
        const qint64 free = freeSeats(*trip);
        // The lower bound refuses zero and negative counts, which would otherwise raise the number
        // of free seats.
        if (seats < 1 || seats > free)
            return DevApi::error(400, 20, QStringLiteral("No available seats"));
        const QString phoneKey = body.value("PhoneKey").toString();
        const QString phone = body.value("PhoneNumber").toString();
        // For a registered passenger the reservation uses the stored profile, and the name and
        // email sent in the body are ignored.
        std::optional<DevUser> passenger = userByE164(state, phoneKey + phone);
        if (!passenger) {
            if (!body.contains(QStringLiteral("Gender")))
                return DevApi::error(400, 87, QStringLiteral("Gender is required"));
            // Takes the lowest unused id: with 1, 2 and 4 in use the new account becomes 3.
            int id = 1;
            while (state.accounts.user(id))
                ++id;
            DevUser fresh;
            fresh.id = id;
            fresh.phone = phone;
            // No password: the account cannot sign in until its owner sets one.
            fresh.profile = QJsonObject { { "Id", id }, { "Name", body.value("Name") },
                { "Email", body.value("Email") }, { "PhoneKey", phoneKey },
                { "PhoneNumber", phone }, { "Gender", body.value("Gender") }, { "UserTypeId", 2 },
                { "Verified", false } };
            state.accounts.addUser(fresh);
            passenger = fresh;
        }
        // The price per seat comes from the trip. The SeatsCost in the body is checked for its
        // type but does not set the price.
        const double cost = DevCarpoolSearch::seatPrice(*trip) * double(seats);
        // StatusId 2 makes freeSeats count these seats as held from the next request on.
        const QJsonObject reservation {
            { "Id", state.trips.nextReservationId() },
            { "TripId", trip->value("TripId") },
            { "PassengerId", passenger->id },
            { "PassengerName", passenger->profile.value("Name") },
            { "PassengerPhoneKey", passenger->profile.value("PhoneKey") },
            { "PassengerPhoneNumber", passenger->profile.value("PhoneNumber") },
            { "PassengerEmail", passenger->profile.value("Email") },
            { "StatusId", 2 },
            { "SeatCount", seats },
            { "PaymentType", true },
            { "SeatsCostWithoutCoupon", cost },
            { "SeatsCost", cost },
            { "CouponValue", 0.0 },
            { "CancelationCost", 0.0 },
            { "ReservationTourismRoutes", QJsonArray {} },
        };
        QJsonArray list = trip->value("ReservationForDrivers").toArray();
        list.append(reservation);
        trip->insert("ReservationForDrivers", list);
        // AvailableSeat is derived from the free count found above, so with 3 free and 2 booked it
        // becomes 1. It has to change together with the list, as freeSeats reads one or the other
        // depending on the trip.
        trip->insert("AvailableSeat", free - seats);
        state.trips.put(*trip);
        // Identity numbers never leave the server.
        QJsonArray shown;
        for (const QJsonValue& r : list) {
            QJsonObject copy = r.toObject();
            copy.remove(QStringLiteral("PassengerIdentityId"));
            shown.append(copy);
        }
        // The filtered list goes into a second copy made after put, so the stored trip keeps the
        // identity numbers and only the answer lacks them.
        QJsonObject answer = *trip;
        answer.insert("ReservationForDrivers", shown);
        return DevApi::model(answer);
    });
}
