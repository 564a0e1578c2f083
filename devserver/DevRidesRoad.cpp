/*
 * Carries an instant ride from the taking of an open offer to its bill. Taking it puts the captain
 * on the trip record and lays out a leg of points to the pickup; each step moves one point along
 * the leg, and arriving, starting and finishing change the record. The record lives in the state,
 * while leg, position and passenger live in the rides table under the same trip id, so a move
 * needs both. Each change is stored first and then sent to the passenger. With simulation on,
 * one-shot timers chain the moves of the simulated captain's rides; otherwise the caller makes
 * them in that order.
 */
#include "devserver/DevRidesRoad.h"

#include "devserver/DevCarCategory.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimer>
#include <cmath>

namespace {

QString utcNow()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QPair<double, double> pickupOf(const QJsonObject& trip)
{
    return { trip.value("FromLatitude").toDouble(), trip.value("FromLongitude").toDouble() };
}

QPair<double, double> destinationOf(const QJsonObject& trip)
{
    return { trip.value("ToLatitude").toDouble(), trip.value("ToLongitude").toDouble() };
}

// Rounds to two decimals, so that the amounts on the bill and in the wallet are whole cents.
double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

} // namespace

DevRidesRoad::DevRidesRoad(DevState& state, std::function<QString()> origin)
    : state(state)
    , origin(std::move(origin))
{
}

DevRidesRoad::~DevRidesRoad() = default;

// Timers already set still fire after switching off. The step method reads the flag anew each
// time, so a chain under way ends after its next move.
void DevRidesRoad::setSimulating(bool on)
{
    simulating = on;
}

// Pending timers go together with the rides: a step left over from before could otherwise act on a
// later trip with the same id. The simulating flag stays as it was.
void DevRidesRoad::reset()
{
    for (QTimer* timer : std::as_const(timers))
        timer->deleteLater();
    timers.clear();
    rides.clear();
}

// Each delay gets its own one-shot timer, a child of this object and listed in timers so that a
// reset can find it.
void DevRidesRoad::later(int ms, std::function<void()> fn)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timers.append(timer);
    connect(timer, &QTimer::timeout, this, [this, timer, fn = std::move(fn)] {
        // The timer leaves the list before fn runs, because fn may set further timers or reset the
        // road. It is deleted later, not at once, since its own signal is still being handled and
        // the running lambda belongs to that connection.
        timers.removeOne(timer);
        timer->deleteLater();
        fn();
    });
    timer->start(ms);
}

void DevRidesRoad::offerPosted(qint64 tripId)
{
    if (!simulating)
        return;
    // The first step is set only if the offer was really taken. An offer cancelled or assigned to
    // a real captain within the delay makes accept return false, and the chain never begins.
    later(acceptDelayMs, [this, tripId] {
        if (accept(tripId))
            later(stepMs, [this, tripId] { step(tripId); });
    });
}

// The origin is asked for on each call, as the server's port is known only once it listens. Six
// decimals keep a latitude to about 0.1 m.
QString DevRidesRoad::routeAddress(double fromLat, double fromLng, double toLat, double toLng) const
{
    return QStringLiteral("%1/api/route?from=%2,%3&to=%4,%5")
        .arg(origin ? origin() : QString())
        .arg(fromLat, 0, 'f', 6)
        .arg(fromLng, 0, 'f', 6)
        .arg(toLat, 0, 'f', 6)
        .arg(toLng, 0, 'f', 6);
}

QList<QPair<double, double>> DevRidesRoad::path(
    QPair<double, double> from, QPair<double, double> to, int steps)
{
    QList<QPair<double, double>> points;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        points.append({ from.first + (to.first - from.first) * t,
            from.second + (to.second - from.second) * t });
    }
    return points;
}

// An empty object means there is no such user, and take then refuses the trip.
QJsonObject DevRidesRoad::driverOf(int captainId) const
{
    if (captainId == simulatedCaptain) {
        return { { "Id", simulatedCaptain }, { "Name", "Khalid Al-Otaibi" }, { "PhoneKey", "+966" },
            { "PhoneNumber", "561234567" }, { "ProfilePhoto", "/files/users/3.jpg" },
            { "IdentityId", "ID-3" }, { "TotalRate", 4.8 }, { "TotalCount", 132 },
            { "Verified", true } };
    }
    const std::optional<DevUser> user = state.accounts.user(captainId);
    if (!user)
        return {};
    QJsonObject driver;
    for (const char* key :
        { "Id", "Name", "PhoneKey", "PhoneNumber", "ProfilePhoto", "TotalRate", "TotalCount" })
        driver.insert(key, user->profile.value(key));
    driver.insert("IdentityId", QStringLiteral("ID-%1").arg(captainId));
    return driver;
}

// Common part of accept and assign. The trip must have been posted as an offer, have no driver yet
// and still be in status 1, so a second captain, or the same one again, gets false and changes
// nothing. The trip read here is a copy; the edits below count only once they are put back into
// the state.
bool DevRidesRoad::take(qint64 tripId, int captainId, bool simulated)
{
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !state.tripRequests.offerTrips.contains(tripId) || trip->contains("Driver")
        || trip->value("TripStatusId").toInteger() != 1)
        return false;
    const QJsonObject driver = driverOf(captainId);
    if (driver.isEmpty())
        return false;
    const int passenger = state.tripRequests.offerTrips.value(tripId);
    const std::optional<DevUser> rider = state.accounts.user(passenger);
    const QPair<double, double> pickup = pickupOf(*trip);
    const QPair<double, double> destination = destinationOf(*trip);
    // 2 km north of the pickup, on the same street.
    const QPair<double, double> start { pickup.first + approachMetres / 111320.0, pickup.second };

    // The captain drives a car of the category the passenger chose and is billed for.
    const DevCarCategory category = DevCarCategory::byId(trip->value("CarCategoryId").toInteger(1))
                                        .value_or(DevCarCategory::all().first());
    trip->insert("Driver", driver);
    trip->insert("TripCar",
        QJsonObject { { "CarId", 31 }, { "CarCategoryName", category.name },
            { "CarCategoryNameLT", QString::fromUtf8(category.nameLT) },
            { "CarModelName", "Sonata" }, { "CarModelNameLT", QString::fromUtf8("سوناتا") },
            { "CarColorName", "Silver" }, { "CarColorNameLT", QString::fromUtf8("فضي") },
            { "CarTypeName", "Hyundai" }, { "CarTypeNameLT", QString::fromUtf8("هيونداي") },
            { "CarPlateNumber", "KSA 3318" }, { "CarCategoryImage", "" } });
    const double cost
        = trip->value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
    // The reservation is filled from the passenger's account where there is one; otherwise name
    // and phone number are empty and the rating figures 0. Its cost is the trip's own "RealCost",
    // the same figure that finish bills.
    const QJsonObject reservation { { "Id", state.trips.nextReservationId() + 9000 },
        { "TripId", tripId }, { "PassengerId", passenger },
        { "PassengerName", rider ? rider->profile.value("Name") : QJsonValue("") },
        { "PassengerPhoneKey", "+966" },
        { "PassengerPhoneNumber", rider ? rider->profile.value("PhoneNumber") : QJsonValue("") },
        { "PassengerProfilePhoto", "" },
        { "PassengerIdentityId", QStringLiteral("ID-%1").arg(passenger) }, { "StatusId", 2 },
        { "SeatCount", 1 }, { "PaymentType", trip->value("PaymentType") },
        { "TotalRate", rider ? rider->profile.value("TotalRate") : QJsonValue(0) },
        { "TotalCount", rider ? rider->profile.value("TotalCount") : QJsonValue(0) },
        { "RatedByDriver", false }, { "SeatsCost", cost }, { "CouponValue", 0.0 } };
    trip->insert("ReservationForDrivers", QJsonArray { reservation });
    trip->insert("IsDriverArrived", false);
    trip->insert("DriverToPassengerRoute",
        routeAddress(start.first, start.second, pickup.first, pickup.second));
    trip->insert("FromToRoute",
        routeAddress(pickup.first, pickup.second, destination.first, destination.second));
    state.trips.put(*trip);

    Ride ride;
    ride.captain = captainId;
    ride.passenger = passenger;
    ride.simulated = simulated;
    // The leg opens with the starting point, which path leaves out: 1 + 13 = 14 points, about 154
    // m apart over the 2000 m. Index 0 is thus where the captain stands before his first step.
    ride.leg = { start };
    ride.leg.append(path(start, pickup, pickupSteps));
    // The ride is entered before the passenger is told, because tellPassenger looks up the
    // receiver there first.
    rides.insert(tripId, ride);
    tellPassenger(*trip);
    return true;
}

bool DevRidesRoad::accept(qint64 tripId)
{
    return take(tripId, simulatedCaptain, true);
}

bool DevRidesRoad::assign(qint64 tripId, int captainId)
{
    return take(tripId, captainId, false);
}

// Nothing for a trip without a ride, which is the case before it is taken and after it is finished
// or forgotten. The index is held to the last point of the leg.
std::optional<QPair<double, double>> DevRidesRoad::position(qint64 tripId) const
{
    const auto it = rides.constFind(tripId);
    if (it == rides.cend() || it->leg.isEmpty())
        return std::nullopt;
    return it->leg.at(std::min(it->index, int(it->leg.size()) - 1));
}

void DevRidesRoad::sendPosition(qint64 tripId)
{
    const std::optional<QPair<double, double>> at = position(tripId);
    if (!at || !state.hubSendToUser)
        return;
    state.hubSendToUser(rides.value(tripId).passenger, QStringLiteral("ReceiveDriverLocation"),
        QJsonArray { QJsonObject {
            { "Latitude", at->first }, { "Longitude", at->second }, { "TripId", tripId } } });
}

// Returns false only when there is no ride or the trip is gone or past status 2; that is also how
// a timer chain stops once a trip has ended. From index 0 the 13th step reaches the pickup and
// arrives; after the start, the 20th step reaches the destination and finishes.
bool DevRidesRoad::step(qint64 tripId)
{
    auto it = rides.find(tripId);
    if (it == rides.end())
        return false;
    const std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || trip->value("TripStatusId").toInteger() > 2)
        return false;
    if (it->index < it->leg.size() - 1)
        ++it->index;
    sendPosition(tripId);
    const bool atEnd = it->index >= it->leg.size() - 1;
    // Both flags are needed: a ride given to a real captain through assign sets no timers even
    // while simulation is on.
    const bool simulated = it->simulated && simulating;
    // At the pickup the captain waits until start is called. Further steps before that leave him
    // in place and do not repeat the arrival.
    if (atEnd && !it->started) {
        if (!trip->value("IsDriverArrived").toBool())
            arrive(tripId);
        if (simulated)
            later(startDelayMs, [this, tripId] {
                // If the ride was started by hand or forgotten during the wait, start returns
                // false and no second chain of steps begins beside the first.
                if (start(tripId))
                    later(stepMs, [this, tripId] { step(tripId); });
            });
        return true;
    }
    if (atEnd && it->started) {
        // Finishing removes the ride, so the iterator must not be used after this call.
        finish(tripId);
        return true;
    }
    if (simulated)
        later(stepMs, [this, tripId] { step(tripId); });
    return true;
}

bool DevRidesRoad::arrive(qint64 tripId)
{
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !rides.contains(tripId) || trip->value("TripStatusId").toInteger() != 1)
        return false;
    // An arrival called before the last step puts the captain at the pickup, so that his
    // position and the distance read from it agree with the arrival.
    auto it = rides.find(tripId);
    const bool moved = it->index < it->leg.size() - 1;
    if (moved)
        it->index = int(it->leg.size()) - 1;
    // The position is read after the index was moved, so the arrival is stamped with the pickup
    // and not with a point on the way.
    const QPair<double, double> at = position(tripId).value_or(pickupOf(*trip));
    trip->insert("IsDriverArrived", true);
    trip->insert("ArrivedDate", utcNow());
    trip->insert("ArrivedLatitude", at.first);
    trip->insert("ArrivedLongitude", at.second);
    state.trips.put(*trip);
    // When step calls this method it has already sent the pickup point; only a jump made here
    // still has to be sent.
    if (moved)
        sendPosition(tripId);
    tellPassenger(*trip);
    return true;
}

bool DevRidesRoad::start(qint64 tripId)
{
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    auto it = rides.find(tripId);
    if (!trip || it == rides.end() || trip->value("TripStatusId").toInteger() != 1)
        return false;
    DevTrips::setStatus(*trip, 2);
    trip->insert("StartDateTime", utcNow());
    state.trips.put(*trip);
    const QPair<double, double> pickup = pickupOf(*trip);
    it->started = true;
    // The second leg replaces the first, 1 + 20 = 21 points from the pickup on. Leg, index and the
    // started flag change together: step tells the arrival from the end of the ride by that flag,
    // and an old index on a new leg would put the captain somewhere along the way.
    it->leg = { pickup };
    it->leg.append(path(pickup, destinationOf(*trip), rideSteps));
    it->index = 0;
    tellPassenger(*trip);
    return true;
}

// Only a trip in status 2 can be finished, and it leaves in status 3, so a second call returns
// false and the passenger is not charged twice.
bool DevRidesRoad::finish(qint64 tripId)
{
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !rides.contains(tripId) || trip->value("TripStatusId").toInteger() != 2)
        return false;
    const QJsonObject cost = trip->value("TripCostCalculatorResponse").toObject();
    const double real = cost.value("RealCost").toDouble();
    // Where the cost gives no net amount, it is worked out from 15 percent tax: a real cost of 23
    // gives 23 / 1.15 = 20 net and 3 of tax.
    const double net = cost.value("RealCostWithoutCommission").toDouble(real / 1.15);
    // The bill starts as a copy of the cost, so fields not set below are kept.
    QJsonObject bill = cost;
    bill.insert("RealCost", real);
    bill.insert("ExpectedCost", cost.value("ExpectedCost").toDouble(real));
    bill.insert("RealCostWithoutCommission", cents(net));
    bill.insert("VATPercentage", 15.0);
    bill.insert("VatAmount", cents(real - net));
    bill.insert("KMPrice", 1.8);
    bill.insert("MinimumPay", 10.0);
    bill.insert("AdditionalFees", 0.0);
    bill.insert("CouponValue", 0.0);
    trip->insert("TripCostCalculatorResponse", bill);
    DevTrips::setStatus(*trip, 3);
    trip->insert("EndDateTime", utcNow());
    QJsonArray reservations = trip->value("ReservationForDrivers").toArray();
    for (qsizetype i = 0; i < reservations.size(); ++i) {
        // Array elements are read as copies, so the changed reservation goes back into the array,
        // and the array back into the trip.
        QJsonObject r = reservations[i].toObject();
        r.insert("StatusId", 5);
        reservations[i] = r;
    }
    trip->insert("ReservationForDrivers", reservations);
    state.trips.put(*trip);
    // A ride paid from the wallet ("PaymentType" false) is taken from the passenger's balance.
    if (const auto paidBy = trip->value("PaymentType"); paidBy.isBool() && !paidBy.toBool()) {
        // The charge is the real cost with a minus sign. A trip with no recorded passenger reads
        // as 0 and is not charged.
        if (const int passenger = state.tripRequests.offerTrips.value(tripId))
            state.wallet.appendTransaction(
                passenger, -cents(real), QStringLiteral("Trip payment"), 2);
    }
    // The passenger is told while the ride still exists, since the receiver is read from it, and
    // after the wallet entry is made.
    tellPassenger(*trip);
    rides.remove(tripId);
    return true;
}

// No timer is cancelled here: one still pending finds no ride when it fires, so its step or start
// returns false and the chain ends.
void DevRidesRoad::forget(qint64 tripId)
{
    rides.remove(tripId);
}

// The receiver comes from the ride, or from the posted offer when there is no ride. Arrival fields
// and cost are sent only once the trip has them, so an update before the arrival has no arrival
// date.
void DevRidesRoad::tellPassenger(const QJsonObject& trip)
{
    if (!state.hubSendToUser)
        return;
    const qint64 tripId = trip.value("TripId").toInteger();
    const int passenger = rides.contains(tripId) ? rides.value(tripId).passenger
                                                 : state.tripRequests.offerTrips.value(tripId, 0);
    QJsonObject update { { "TripId", tripId }, { "TripStatusId", trip.value("TripStatusId") },
        { "IsDriverArrived", trip.value("IsDriverArrived").toBool() } };
    for (const char* key :
        { "ArrivedDate", "ArrivedLatitude", "ArrivedLongitude", "TripCostCalculatorResponse" }) {
        if (trip.contains(key))
            update.insert(key, trip.value(key));
    }
    state.hubSendToUser(passenger, QStringLiteral("ReceiveTripUpdate"), QJsonArray { update });
}
