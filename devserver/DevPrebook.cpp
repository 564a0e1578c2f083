/*
 * Reads and changes prebooking requests, which are JSON trips carrying their offers in an array.
 * The checks and views work on the trip they are given and store nothing, while answerOffer() and
 * startTomorrow() edit copies and write them back with put(). answerOffer() joins most of the
 * parts: findOffer() locates the offer, the passenger and status checks guard it, and setStatus(),
 * driverOf() and defaultCar() fill in the result. Offers are found by id alone, so ids must be
 * unique across trips, which nextOfferId() provides for.
 */
#include "devserver/DevPrebook.h"

#include "devserver/DevApi.h"
#include "devserver/DevState.h"
#include "devserver/DevTrips.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>

bool DevPrebook::isPrebooking(const QJsonObject& trip)
{
    // A trip without the key reads as 0 and so is no prebooking.
    return trip.value("TripTypeId").toInteger() == 3;
}

bool DevPrebook::isOpenRequest(const QJsonObject& trip)
{
    return isPrebooking(trip) && trip.value("TripStatusId").toInteger() == 6;
}

qint64 DevPrebook::passengerId(const QJsonObject& trip)
{
    // The first reservation decides. The result is 0 when the id is missing, which callers can
    // treat as no passenger.
    const QJsonArray reservations = trip.value("ReservationForDrivers").toArray();
    // A request stored without its reservation names its passenger as the owner.
    return reservations.isEmpty()
        ? trip.value("UserId").toInteger()
        : reservations.first().toObject().value("PassengerId").toInteger();
}

std::optional<QJsonObject> DevPrebook::latestOfferOf(const QJsonObject& trip, qint64 captainId)
{
    std::optional<QJsonObject> latest;
    // Later matches overwrite earlier ones, so the place in the array decides and not the creation
    // date. With offers from captains 8, 9 and 8, captain 8 gets the third. New offers must
    // therefore be appended at the end.
    for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray()) {
        if (offer.toObject().value("DriverId").toInteger() == captainId)
            latest = offer.toObject();
    }
    return latest;
}

bool DevPrebook::captainMayRead(const QJsonObject& trip, qint64 userId)
{
    // The captain assigned to the trip keeps reading it after it stops being open, even without an
    // offer of his own in the list.
    return isOpenRequest(trip) || DevTrips::captainId(trip) == userId
        || latestOfferOf(trip, userId).has_value();
}

QJsonObject DevPrebook::captainView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = trip;
    // Both keys go first, so other captains' offers are not shown and no earlier single offer
    // remains when this captain has made none.
    view.remove("PrebookingOffers");
    view.remove("PrebookingOffer");
    if (const std::optional<QJsonObject> own = latestOfferOf(trip, userId))
        view.insert("PrebookingOffer", *own);
    return view;
}

QJsonObject DevPrebook::passengerView(const QJsonObject& trip, qint64 userId)
{
    QJsonObject view = DevTrips::passengerView(trip, userId);
    view.remove("PrebookingOffers");
    // Another passenger gets no offer list at all, while the one who asked gets an array even when
    // it is empty.
    if (passengerId(trip) != userId)
        return view;
    QJsonArray shown;
    for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray()) {
        const qint64 status = offer.toObject().value("PrebookingOfferStatusId").toInteger();
        // Pending and accepted offers are shown; a rejected one (3) stays in the stored trip but
        // disappears from this view.
        if (status == 1 || status == 2)
            shown.append(offer);
    }
    view.insert("PrebookingOffers", shown);
    return view;
}

double DevPrebook::withCommission(double offerCost)
{
    // Multiplying by 115 gives the price in hundredths, which is rounded before the division:
    // 33.33 becomes 3832.95, then 3833, then 38.33.
    return std::round(offerCost * 115.0) / 100.0;
}

double DevPrebook::maxOffer(const QJsonObject& trip, double percentage)
{
    // A real cost of 200 with 20 percent allows 240. The result is not rounded, and a trip without
    // a real cost gives 0.
    const double real
        = trip.value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
    return real + real * percentage / 100;
}

namespace {
DevReply failure(int code, const char* message)
{
    return DevApi::error(400, code, QString::fromLatin1(message));
}
} // namespace

// The answer of the offer routes: the offer without its status names.
QJsonObject DevPrebook::offerAnswer(QJsonObject offer)
{
    // The offer was passed by value, so the stored one keeps its names.
    offer.remove("PrebookingOfferStatusName");
    offer.remove("PrebookingOfferStatusNameLT");
    return offer;
}

void DevPrebook::setStatus(QJsonObject& offer, qint64 status)
{
    static const QHash<qint64, QPair<QString, QString>> names {
        { 1, { QStringLiteral("Pending"), QStringLiteral("قيد الانتظار") } },
        { 2, { QStringLiteral("Accepted"), QStringLiteral("مقبول") } },
        { 3, { QStringLiteral("Rejected"), QStringLiteral("مرفوض") } },
    };
    // The id and both names are always written together so that they cannot disagree. A status
    // outside the table gets empty names.
    offer.insert("PrebookingOfferStatusId", status);
    offer.insert("PrebookingOfferStatusName", names.value(status).first);
    offer.insert("PrebookingOfferStatusNameLT", names.value(status).second);
}

// The trip holding the offer and the offer's place in its list.
std::optional<QPair<QJsonObject, qsizetype>> DevPrebook::findOffer(
    const DevState& state, qint64 offerId)
{
    // The result is a copy of the trip, and the index holds for that copy's list. A change takes
    // effect only once the trip is put back.
    for (const QJsonObject& trip : state.trips.all()) {
        const QJsonArray offers = trip.value("PrebookingOffers").toArray();
        for (qsizetype i = 0; i < offers.size(); ++i) {
            if (offers[i].toObject().value("Id").toInteger() == offerId)
                return qMakePair(trip, i);
        }
    }
    return std::nullopt;
}

qint64 DevPrebook::nextOfferId(const DevState& state)
{
    // Ids start at 5001 and continue after the highest stored one, so 5007 is followed by 5008.
    // The number is not reserved: an offer must be stored before the next id is asked for, or both
    // get the same one.
    qint64 top = 5000;
    for (const QJsonObject& trip : state.trips.all()) {
        for (const QJsonValue& offer : trip.value("PrebookingOffers").toArray())
            top = qMax(top, offer.toObject().value("Id").toInteger());
    }
    return top + 1;
}

// The captain's default car: the profile's, else the sample captain's own.
std::optional<QJsonObject> DevPrebook::defaultCar(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.accounts.user(userId);
    // The user record spells the key so.
    if (user && user->profile.value("DefultCar").isObject())
        return user->profile.value("DefultCar").toObject();
    // The fixed cars are already in the flat form trips use, with "CarCategoryName" and no
    // "CarCategory" key, so answerOffer() stores them without conversion.
    if (userId == 8)
        return QJsonObject { { "CarId", 81 }, { "CarTypeName", "Hyundai" },
            { "CarTypeNameLT", "هيونداي" }, { "CarModelName", "Sonata" },
            { "CarModelNameLT", "سوناتا" }, { "CarColorName", "Silver" },
            { "CarColorNameLT", "فضي" }, { "CarPlateNumber", "KSA 8080" },
            { "CarCategoryName", "Economy" }, { "CarCategoryNameLT", "اقتصادي" } };
    if (userId == 9)
        return QJsonObject { { "CarId", 91 }, { "CarTypeName", "Kia" }, { "CarTypeNameLT", "كيا" },
            { "CarModelName", "K5" }, { "CarModelNameLT", "كي 5" }, { "CarColorName", "Black" },
            { "CarColorNameLT", "أسود" }, { "CarPlateNumber", "RUH 9191" },
            { "CarCategoryName", "Economy" }, { "CarCategoryNameLT", "اقتصادي" } };
    if (userId == 2) {
        return QJsonObject { { "CarId", 12 }, { "CarTypeName", "Toyota" },
            { "CarTypeNameLT", "تويوتا" }, { "CarModelName", "Camry" },
            { "CarModelNameLT", "كامري" }, { "CarColorName", "White" },
            { "CarColorNameLT", "أبيض" }, { "CarPlateNumber", "ABC 1234" },
            { "CarCategoryName", "Economy" }, { "CarCategoryNameLT", "اقتصادي" } };
    }
    return std::nullopt;
}

QJsonObject DevPrebook::driverOf(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.accounts.user(userId);
    QJsonObject driver { { "Id", userId } };
    // Any other id without a user record gives a block holding the id alone.
    if (!user) {
        // The simulated captains of the prebooking road.
        if (userId == 8)
            driver = { { "Id", 8 }, { "Name", "Majed Al-Shehri" }, { "PhoneKey", "+966" },
                { "PhoneNumber", "558000008" }, { "TotalRate", 4.6 }, { "TotalCount", 132 },
                { "ProfilePhoto", "http://127.0.0.1:8787/files/captain-8.png" } };
        if (userId == 9)
            driver = { { "Id", 9 }, { "Name", "Turki Al-Mutairi" }, { "PhoneKey", "+966" },
                { "PhoneNumber", "559000009" }, { "TotalCount", 3 },
                { "ProfilePhoto", "http://127.0.0.1:8787/files/captain-9.png" } };
        return driver;
    }
    // Only these profile fields are copied, so the rest of the profile stays out of offers and
    // trips. A field the profile lacks is left out rather than sent empty.
    for (const char* key :
        { "Name", "PhoneKey", "PhoneNumber", "Email", "ProfilePhoto", "TotalRate", "TotalCount" }) {
        if (user->profile.contains(key))
            driver.insert(key, user->profile.value(key));
    }
    return driver;
}

DevReply DevPrebook::answerOffer(DevState& state, qint64 offerId, int userId, bool accept)
{
    const auto found = findOffer(state, offerId);
    if (!found)
        return failure(62, "Offer not found");
    QJsonObject trip = found->first;
    // Ownership is checked before the status, so a stranger learns nothing about whether the
    // request is still open.
    if (DevPrebook::passengerId(trip) != userId)
        return failure(59, "The prebooking trip does not belong to you");
    // Accepting moves the trip out of the open status, so a second answer on the same request
    // stops here and one request cannot gain two captains.
    if (!DevPrebook::isOpenRequest(trip))
        return failure(60, "Invalid prebooking status");
    QJsonArray offers = trip.value("PrebookingOffers").toArray();
    QJsonObject chosen = offers[found->second].toObject();
    if (accept) {
        // The other pending offers are rejected in the same step, while offers already answered
        // keep their status.
        for (qsizetype i = 0; i < offers.size(); ++i) {
            QJsonObject other = offers[i].toObject();
            if (i != found->second && other.value("PrebookingOfferStatusId").toInteger() == 1) {
                setStatus(other, 3);
                offers[i] = other;
            }
        }
        setStatus(chosen, 2);
        const int captain = int(chosen.value("DriverId").toInteger());
        DevTrips::setStatus(trip, 1);
        trip.insert("Driver", driverOf(state, captain));
        // A car of the captain's own list is stored as trips carry it.
        if (const auto car = defaultCar(state, captain))
            trip.insert("TripCar", car->contains("CarCategory") ? DevTrips::tripCarOf(*car) : *car);
        // From now on the trip costs what the accepted offer asks, on every screen.
        QJsonObject cost = trip.value("TripCostCalculatorResponse").toObject();
        // For an offer of 100 the passenger's cost becomes 115, the cost without commission 100
        // and the app's share 15.
        cost.insert("RealCost", chosen.value("OfferCostWithCommission"));
        cost.insert("ExpectedCost", chosen.value("OfferCostWithCommission"));
        cost.insert("RealCostWithoutCommission", chosen.value("OfferCost"));
        // The share is rounded again because subtracting two decimal prices in floating point can
        // leave a tiny remainder.
        cost.insert("AppPercentageValue",
            std::round((chosen.value("OfferCostWithCommission").toDouble()
                           - chosen.value("OfferCost").toDouble())
                * 100.0)
                / 100.0);
        trip.insert("TripCostCalculatorResponse", cost);
        QJsonArray reservations = trip.value("ReservationForDrivers").toArray();
        // The objects taken from the array are copies, so each changed reservation is assigned
        // back to its place.
        for (qsizetype i = 0; i < reservations.size(); ++i) {
            QJsonObject r = reservations[i].toObject();
            r.insert("StatusId", 2);
            r.insert("SeatsCost", chosen.value("OfferCostWithCommission"));
            reservations[i] = r;
        }
        trip.insert("ReservationForDrivers", reservations);
    } else {
        // A rejection touches this offer alone; the request stays open and its other offers can
        // still be accepted.
        setStatus(chosen, 3);
    }
    // Both branches changed a copy, so the offer goes back into the array and the array into the
    // trip. put() is the one store of the whole change, and a refused call leaves the state as it
    // was.
    offers[found->second] = chosen;
    trip.insert("PrebookingOffers", offers);
    state.trips.put(trip);
    return DevApi::model(offerAnswer(chosen));
}

void DevPrebook::startTomorrow(DevTrips& trips, qint64 passenger, const QDateTime& now)
{
    // The day is counted in UTC, as the stored times are written, so near midnight it can differ
    // from the local tomorrow.
    const QDate tomorrow = now.toUTC().date().addDays(1);
    for (QJsonObject trip : trips.all()) {
        if (!isOpenRequest(trip) || passengerId(trip) != passenger)
            continue;
        const QDateTime start = QDateTime::fromString(
            trip.value("StartDateTime").toString(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        // A start of 17:30 stays 17:30 on the new day, and a missing or unreadable one becomes
        // 08:00. Requests dated further ahead are moved to tomorrow as well.
        const QTime time = start.isValid() ? start.time() : QTime(8, 0);
        trip.insert("StartDateTime",
            QDateTime(tomorrow, time, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
        trips.put(trip);
    }
}
