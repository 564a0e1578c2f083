/*
 * Plays the missing side of a prebooking: captains who offer on a passenger's request, and the
 * sample passenger who accepts the cheapest offer. simulate() listens to the server's requests;
 * noticed() and lookAround() then decide from the stored trips which steps to schedule through
 * later. The sets of trip ids keep a request from being scheduled twice, and each delayed step
 * reads the trip again because it may have changed while waiting. offer() and accept() run the
 * same steps at once.
 */
#include "devserver/DevPrebookRoad.h"

#include "devserver/DevApi.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevServer.h"
#include "devserver/DevServices.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimer>
#include <QUrlQuery>
#include <cmath>

namespace {
QJsonObject alert(const char* title, const char* body, const char* titleLT, const char* bodyLT)
{
    return { { "title", title }, { "body", body }, { "titleLT", QString::fromUtf8(titleLT) },
        { "bodyLT", QString::fromUtf8(bodyLT) } };
}

bool hasPendingOffer(const QJsonObject& trip)
{
    for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray()) {
        if (offer.toObject().value("PrebookingOfferStatusId").toInteger() == 1)
            return true;
    }
    return false;
}

double realCost(const QJsonObject& trip)
{
    // A trip without a calculated cost reads as 0.
    return trip.value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
}
} // namespace

DevPrebookRoad::DevPrebookRoad(DevState& state, DevServices& services)
    : state(state)
    , services(services)
{
}

QJsonObject DevPrebookRoad::offerOf(const QJsonObject& trip, int captain, qint64 id) const
{
    const double real = realCost(trip);
    // The first captain asks the real cost and the other 10 percent more, rounded to the cent. A
    // real cost of 200 gives offers of 200 and 220, which the passenger sees as 230 and 253.
    const double cost = captain == firstCaptain ? real : std::round(real * 110) / 100;
    // The captain must be one for whom defaultCar() finds a car, since its result is read
    // directly.
    QJsonObject offer { { "Id", id },
        { "CarId", DevPrebook::defaultCar(state, captain)->value("CarId") },
        { "DriverId", captain }, { "OfferCost", cost },
        { "OfferCostWithCommission", DevPrebook::withCommission(cost) },
        { "CreationDate",
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) },
        { "TripId", trip.value("TripId") }, { "PassengerId", DevPrebook::passengerId(trip) },
        { "Driver", DevPrebook::driverOf(state, captain) } };
    DevPrebook::setStatus(offer, 1);
    return offer;
}

std::optional<qint64> DevPrebookRoad::offerFrom(qint64 tripId, int captain)
{
    // The trip is looked up by id when the step runs, so a request removed or no longer open by
    // then gets no offer.
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !DevPrebook::isOpenRequest(*trip))
        return std::nullopt;
    const qint64 id = DevPrebook::nextOfferId(state);
    QJsonArray offers = trip->value("PrebookingOffers").toArray();
    offers.append(offerOf(*trip, captain, id));
    trip->insert("PrebookingOffers", offers);
    // The offer is stored before the push goes out, so a passenger who opens the trip from the
    // notification finds it there.
    state.trips.put(*trip);
    services.pushTo(state.notifications.deviceTokens(int(DevPrebook::passengerId(*trip))),
        { { "NotificationType", 4 }, { "TripId", tripId } },
        alert("New offer", "A captain sent an offer on your trip request", "عرض جديد",
            "أرسل كابتن عرضًا على طلب رحلتك"));
    return id;
}

QList<qint64> DevPrebookRoad::offer(qint64 tripId)
{
    QList<qint64> ids;
    // Each call loads the trip again, so the second offer is added after the first and gets the
    // next id. A closed request gives an empty list.
    for (int captain : { firstCaptain, secondCaptain }) {
        if (const std::optional<qint64> id = offerFrom(tripId, captain))
            ids.append(*id);
    }
    return ids;
}

bool DevPrebookRoad::accept(qint64 tripId)
{
    const std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !DevPrebook::isOpenRequest(*trip))
        return false;
    std::optional<QJsonObject> cheapest;
    for (const QJsonValue& value : trip->value("PrebookingOffers").toArray()) {
        const QJsonObject offer = value.toObject();
        if (offer.value("PrebookingOfferStatusId").toInteger() != 1)
            continue;
        // The comparison is strict, so the earlier of two equally cheap offers wins. Offers that
        // are no longer pending were skipped above.
        if (!cheapest
            || offer.value("OfferCost").toDouble() < cheapest->value("OfferCost").toDouble())
            cheapest = offer;
    }
    if (!cheapest)
        return false;
    const int passenger = int(DevPrebook::passengerId(*trip));
    // The offer is accepted in the passenger's name through the same function that checks
    // ownership and status, and the captain is told only if that succeeds.
    const DevReply reply
        = DevPrebook::answerOffer(state, cheapest->value("Id").toInteger(), passenger, true);
    if (reply.status != 200)
        return false;
    const int captain = int(cheapest->value("DriverId").toInteger());
    services.pushTo(state.notifications.deviceTokens(captain),
        { { "NotificationType", 9 }, { "TripId", tripId } },
        alert("Offer accepted", "The passenger accepted your offer", "تم قبول العرض",
            "قبل الراكب عرضك"));
    return true;
}

void DevPrebookRoad::simulate(DevServer& server, Later runLater)
{
    // A caller can pass its own scheduler to control when the steps run. The default ties each
    // timer to the server, so none fires after the server is destroyed.
    later = runLater ? std::move(runLater) : Later([&server](int ms, std::function<void()> step) {
        QTimer::singleShot(ms, &server, std::move(step));
    });
    // A repeated call replaces the scheduler but does not connect again, as a second connection
    // would handle each request twice.
    if (simulating)
        return;
    simulating = true;
    reset();
    // The server answers a request right after telling of it: look at the state then.
    QObject::connect(
        &server, &DevServer::requestReceived, &server, [this, &server](const DevRequest& request) {
            // The request is examined at once, while the reference is valid; the delayed look
            // captures none of it and reads only the state.
            noticed(request);
            QTimer::singleShot(0, &server, [this] { lookAround(); });
        });
}

void DevPrebookRoad::reset()
{
    offered.clear();
    accepting.clear();
    seeded.clear();
    // Requests already open at this moment count as seeded and wait for their passenger to read
    // them. This must run once the trips are in place, or lookAround() takes them for new ones.
    for (const QJsonObject& trip : state.trips.all()) {
        if (DevPrebook::isOpenRequest(trip))
            seeded.insert(trip.value("TripId").toInteger());
    }
}

void DevPrebookRoad::scheduleOffers(qint64 tripId)
{
    // The trip is marked before the timers start, so requests arriving during the delay do not
    // schedule further offers.
    offered.insert(tripId);
    later(firstOfferMs, [this, tripId] { offerFrom(tripId, firstCaptain); });
    later(secondOfferMs, [this, tripId] { offerFrom(tripId, secondCaptain); });
}

// The seeded request of a real passenger gets its offers once he first reads it.
void DevPrebookRoad::noticed(const DevRequest& request)
{
    if (request.path != u"/api/getTripDetailsForPassenger")
        return;
    const qint64 tripId = QUrlQuery(QString::fromUtf8(request.query))
                              .queryItemValue(QStringLiteral("tripId"))
                              .toLongLong();
    QByteArray bearer = request.header("Authorization");
    bearer.replace("Bearer ", "");
    const std::optional<int> user = state.accounts.userForToken(QString::fromUtf8(bearer));
    const std::optional<QJsonObject> trip = state.trips.trip(tripId);
    // Only the request's own passenger starts the offers, and only once: a captain, another user
    // or a second reading changes nothing.
    if (!user || !trip || !seeded.contains(tripId) || offered.contains(tripId)
        || !DevPrebook::isOpenRequest(*trip) || DevPrebook::passengerId(*trip) != *user)
        return;
    scheduleOffers(tripId);
}

void DevPrebookRoad::lookAround()
{
    for (const QJsonObject& trip : state.trips.all()) {
        if (!DevPrebook::isOpenRequest(trip))
            continue;
        const qint64 tripId = trip.value("TripId").toInteger();
        const qint64 passenger = DevPrebook::passengerId(trip);
        // The sample passenger's requests get no simulated offers. They wait for a pending one,
        // and the acceptance is then scheduled once.
        if (passenger == samplePassenger) {
            if (accepting.contains(tripId) || !hasPendingOffer(trip))
                continue;
            accepting.insert(tripId);
            // An offer withdrawn meanwhile: the next one is waited for again.
            later(acceptMs, [this, tripId] {
                if (!accept(tripId))
                    accepting.remove(tripId);
            });
        } else if (passenger != 0 && !seeded.contains(tripId) && !offered.contains(tripId)) {
            scheduleOffers(tripId);
        }
    }
}
