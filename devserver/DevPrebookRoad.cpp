#include "devserver/DevPrebookRoad.h"

#include "devserver/DevApi.h"
#include "devserver/DevPrebook.h"
#include "devserver/DevServices.h"
#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>

namespace {
QJsonObject alert(const char* title, const char* body, const char* titleLT, const char* bodyLT)
{
    return { { "title", title }, { "body", body }, { "titleLT", titleLT }, { "bodyLT", bodyLT } };
}
} // namespace

DevPrebookRoad::DevPrebookRoad(DevState& state, DevServices& services)
    : state(state)
    , services(services)
{
}

QList<qint64> DevPrebookRoad::offer(qint64 tripId)
{
    std::optional<QJsonObject> trip = state.trips.trip(tripId);
    if (!trip || !DevPrebook::isOpenRequest(*trip))
        return {};
    const double real
        = trip->value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
    const QString now
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    QJsonArray offers = trip->value("PrebookingOffers").toArray();
    QList<qint64> ids;
    const QList<QPair<int, double>> captains { { firstCaptain, real },
        { secondCaptain, std::round(real * 110) / 100 } };
    for (const auto& [captain, cost] : captains) {
        const qint64 id = DevPrebook::nextOfferId(state) + ids.size();
        QJsonObject offer { { "Id", id },
            { "CarId", DevPrebook::defaultCar(state, captain)->value("CarId") },
            { "DriverId", captain }, { "OfferCost", cost },
            { "OfferCostWithCommission", DevPrebook::withCommission(cost) },
            { "CreationDate", now }, { "TripId", tripId },
            { "PassengerId", DevPrebook::passengerId(*trip) },
            { "Driver", DevPrebook::driverOf(state, captain) } };
        DevPrebook::setStatus(offer, 1);
        offers.append(offer);
        ids.append(id);
    }
    trip->insert("PrebookingOffers", offers);
    state.trips.put(*trip);
    const QList<QString> tokens = state.deviceTokens(int(DevPrebook::passengerId(*trip)));
    for (int i = 0; i < ids.size(); ++i) {
        services.pushTo(tokens, { { "NotificationType", 4 }, { "TripId", tripId } },
            alert("New offer", "A captain sent an offer on your trip request", "عرض جديد",
                "أرسل كابتن عرضًا على طلب رحلتك"));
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
        if (!cheapest
            || offer.value("OfferCost").toDouble() < cheapest->value("OfferCost").toDouble())
            cheapest = offer;
    }
    if (!cheapest)
        return false;
    const int passenger = int(DevPrebook::passengerId(*trip));
    const DevReply reply
        = DevPrebook::answerOffer(state, cheapest->value("Id").toInteger(), passenger, true);
    if (reply.status != 200)
        return false;
    const int captain = int(cheapest->value("DriverId").toInteger());
    services.pushTo(state.deviceTokens(captain),
        { { "NotificationType", 9 }, { "TripId", tripId } },
        alert("Offer accepted", "The passenger accepted your offer", "تم قبول العرض",
            "قبل الراكب عرضك"));
    return true;
}
