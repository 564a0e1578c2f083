#include "devserver/DevApi.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// The metadata fixture's "PrebookingMaxPersentageForPutOffer".
const double maxOfferPercentage = 25;

std::optional<qint64> queryNumber(const DevCall& call, const QString& key)
{
    bool ok = false;
    const qint64 n = call.query.queryItemValue(key, QUrl::FullyDecoded).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

DevReply failure(int code, const char* message)
{
    return DevApi::error(400, code, QString::fromLatin1(message));
}

// The answer of the offer routes: the offer without its status names.
QJsonObject offerAnswer(QJsonObject offer)
{
    offer.remove("PrebookingOfferStatusName");
    offer.remove("PrebookingOfferStatusNameLT");
    return offer;
}

void setStatus(QJsonObject& offer, qint64 status)
{
    static const QHash<qint64, QPair<QString, QString>> names {
        { 1, { QStringLiteral("Pending"), QStringLiteral("قيد الانتظار") } },
        { 2, { QStringLiteral("Accepted"), QStringLiteral("مقبول") } },
        { 3, { QStringLiteral("Rejected"), QStringLiteral("مرفوض") } },
    };
    offer.insert("PrebookingOfferStatusId", status);
    offer.insert("PrebookingOfferStatusName", names.value(status).first);
    offer.insert("PrebookingOfferStatusNameLT", names.value(status).second);
}

// The trip holding the offer and the offer's place in its list.
std::optional<QPair<QJsonObject, qsizetype>> findOffer(const DevState& state, qint64 offerId)
{
    for (const QJsonObject& trip : state.trips.all()) {
        const QJsonArray offers = trip.value("PrebookingOffers").toArray();
        for (qsizetype i = 0; i < offers.size(); ++i) {
            if (offers[i].toObject().value("Id").toInteger() == offerId)
                return qMakePair(trip, i);
        }
    }
    return std::nullopt;
}

qint64 nextOfferId(const DevState& state)
{
    qint64 top = 5000;
    for (const QJsonObject& trip : state.trips.all()) {
        for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray())
            top = qMax(top, offer.toObject().value("Id").toInteger());
    }
    return top + 1;
}

// The captain's default car: the profile's, else the sample captain's own.
std::optional<QJsonObject> defaultCar(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.user(userId);
    if (user && user->profile.value("DefaultCar").isObject())
        return user->profile.value("DefaultCar").toObject();
    if (userId == 2) {
        return QJsonObject { { "CarId", 12 }, { "CarTypeName", "Toyota" },
            { "CarTypeNameLT", "تويوتا" }, { "CarModelName", "Camry" },
            { "CarModelNameLT", "كامري" }, { "CarColorName", "White" },
            { "CarColorNameLT", "أبيض" }, { "CarPlateNumber", "ABC 1234" },
            { "CarCategoryName", "Economy" }, { "CarCategoryNameLT", "اقتصادي" } };
    }
    return std::nullopt;
}

QJsonObject driverOf(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.user(userId);
    QJsonObject driver { { "Id", userId } };
    if (!user)
        return driver;
    for (const char* key :
        { "Name", "PhoneKey", "PhoneNumber", "Email", "ProfilePhoto", "TotalRate", "TotalCount" }) {
        if (user->profile.contains(key))
            driver.insert(key, user->profile.value(key));
    }
    return driver;
}

// Checks an offer's body against the request; the error, or nothing when it may go on.
std::optional<DevReply> refuseOffer(
    const DevState& state, const DevCall& call, std::optional<QJsonObject>& trip, double& cost)
{
    trip = state.trips.trip(call.body.value("PrebookingTripId").toInteger());
    if (!trip || !DevPrebook::isPrebooking(*trip))
        return failure(57, "Prebooking trip not available");
    if (!DevPrebook::isOpenRequest(*trip))
        return failure(60, "Invalid prebooking status");
    if (DevPrebook::passengerId(*trip) == *call.userId)
        return failure(58, "The prebooking trip belongs to you");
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
        const std::optional<QJsonObject> car = defaultCar(state, *call.userId);
        if (!car)
            return failure(50, "No default car found");
        std::optional<QJsonObject> trip;
        double cost = 0;
        if (const std::optional<DevReply> refused = refuseOffer(state, call, trip, cost))
            return *refused;
        if (const auto standing = DevPrebook::latestOfferOf(*trip, *call.userId)) {
            const qint64 status = standing->value("PrebookingOfferStatusId").toInteger();
            if (status == 1 || status == 2)
                return failure(46, "Already added before");
        }
        QJsonObject offer { { "Id", nextOfferId(state) }, { "CarId", car->value("CarId") },
            { "DriverId", *call.userId }, { "OfferCost", cost },
            { "OfferCostWithCommission", DevPrebook::withCommission(cost) },
            { "CreationDate", now() }, { "TripId", trip->value("TripId") },
            { "PassengerId", DevPrebook::passengerId(*trip) },
            { "Driver", driverOf(state, *call.userId) } };
        setStatus(offer, 1);
        QJsonArray offers = trip->value("PrebookingOffers").toArray();
        offers.append(offer);
        trip->insert("PrebookingOffers", offers);
        state.trips.put(*trip);
        return DevApi::model(offerAnswer(offer));
    });

    // Accept (2, the others 3, the request becomes the captain's trip) or reject (3).
    auto answer = [&state](DevCall& call, bool accept) {
        const auto found = findOffer(state, queryNumber(call, "PrebookingOfferId").value_or(0));
        if (!found)
            return failure(62, "Offer not found");
        QJsonObject trip = found->first;
        if (DevPrebook::passengerId(trip) != *call.userId)
            return failure(59, "The prebooking trip does not belong to you");
        if (!DevPrebook::isOpenRequest(trip))
            return failure(60, "Invalid prebooking status");
        QJsonArray offers = trip.value("PrebookingOffers").toArray();
        QJsonObject chosen = offers[found->second].toObject();
        if (accept) {
            for (qsizetype i = 0; i < offers.size(); ++i) {
                QJsonObject other = offers[i].toObject();
                if (i != found->second && other.value("PrebookingOfferStatusId").toInteger() == 1) {
                    setStatus(other, 3);
                    offers[i] = other;
                }
            }
            setStatus(chosen, 2);
            const int captain = int(chosen.value("DriverId").toInteger());
            trip.insert("TripStatusId", 1);
            trip.insert("TripStatusName", "Pending");
            trip.insert("TripStatusNameLT", "قيد الانتظار");
            trip.insert("Driver", driverOf(state, captain));
            if (const auto car = defaultCar(state, captain))
                trip.insert("TripCar", *car);
            QJsonArray reservations = trip.value("ReservationForDrivers").toArray();
            for (qsizetype i = 0; i < reservations.size(); ++i) {
                QJsonObject r = reservations[i].toObject();
                r.insert("StatusId", 2);
                r.insert("TotalPrice", chosen.value("OfferCostWithCommission"));
                reservations[i] = r;
            }
            trip.insert("ReservationForDrivers", reservations);
        } else {
            setStatus(chosen, 3);
        }
        offers[found->second] = chosen;
        trip.insert("PrebookingOffers", offers);
        state.trips.put(trip);
        return DevApi::model(offerAnswer(chosen));
    };
    api.add("GET", "AcceptPrebookingOffer", [answer](DevCall& call) { return answer(call, true); });
    api.add("GET", "RejectPrebookingOfferByPassenger",
        [answer](DevCall& call) { return answer(call, false); });

    api.add("GET", "DeleteMyPrebookingOffer", [&state](DevCall& call) {
        const auto found = findOffer(state, queryNumber(call, "PrebookingOfferId").value_or(0));
        if (!found)
            return failure(62, "Offer not found");
        QJsonObject trip = found->first;
        QJsonArray offers = trip.value("PrebookingOffers").toArray();
        const QJsonObject offer = offers[found->second].toObject();
        if (offer.value("DriverId").toInteger() != *call.userId)
            return failure(62, "Offer not found");
        if (offer.value("PrebookingOfferStatusId").toInteger() == 2)
            return failure(63, "The offer was accepted");
        offers.removeAt(found->second);
        trip.insert("PrebookingOffers", offers);
        state.trips.put(trip);
        return DevApi::model(offerAnswer(offer));
    });

    api.add("GET", "cancelPrebookingTrip", [&state](DevCall& call) {
        std::optional<QJsonObject> trip
            = state.trips.trip(queryNumber(call, "PrebookingTripId").value_or(0));
        if (!trip || !DevPrebook::isPrebooking(*trip))
            return failure(57, "Prebooking trip not available");
        if (DevPrebook::passengerId(*trip) != *call.userId)
            return failure(59, "The prebooking trip does not belong to you");
        if (!DevPrebook::isOpenRequest(*trip))
            return DevApi::model(false);
        trip->insert("TripStatusId", 7);
        trip->insert("TripStatusName", "Canceled by passenger");
        trip->insert("TripStatusNameLT", "ألغاها الراكب");
        state.trips.put(*trip);
        return DevApi::model(true);
    });
}
