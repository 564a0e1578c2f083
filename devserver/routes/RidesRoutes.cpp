#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <optional>

namespace {

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

enum class Kind { number, whole, text, flag };

bool hasKind(const QJsonObject& body, const QString& key, Kind kind)
{
    const QJsonValue v = body.value(key);
    switch (kind) {
    case Kind::number:
        return v.isDouble();
    case Kind::whole:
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
    return std::round(amount * 100.0) / 100.0;
}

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
        const double metres = DevGeography::distance(lat, lng,
            zone.value(QStringLiteral("AirportLatitude")).toDouble(),
            zone.value(QStringLiteral("AirportLongitude")).toDouble());
        if (metres <= zone.value(QStringLiteral("AirportRadiusKM")).toDouble() * 1000.0)
            return zone;
    }
    return std::nullopt;
}

struct SampleCategory {
    qint64 id;
    const char* name;
    const char* nameLT;
    double perKm;
    double base;
};

// The three categories the demo prices, with a start fee and a kilometre price each.
const SampleCategory sampleCategories[] = {
    { 1, "Economy", "اقتصادي", 1.8, 5.0 },
    { 2, "Family", "عائلي", 2.3, 7.0 },
    { 3, "Luxury", "فاخر", 3.2, 10.0 },
};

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
        if (!hasKind(body, "FromLatitude", Kind::number)
            || !hasKind(body, "FromLongitude", Kind::number)
            || !hasKind(body, "ExpectedDistance", Kind::number)
            || (body.contains("CouponCode") && !hasKind(body, "CouponCode", Kind::text)))
            return invalidParameters();
        const double km = body.value("ExpectedDistance").toDouble();
        const bool discounted
            = body.value("CouponCode").toString().compare(demoCoupon, Qt::CaseInsensitive) == 0;
        const std::optional<QJsonObject> airport = airportAt(
            api, body.value("FromLatitude").toDouble(), body.value("FromLongitude").toDouble());
        const double fee = airport ? airport->value("AirportAdditionalFees").toDouble() : 0.0;
        QJsonArray fares;
        for (const SampleCategory& c : sampleCategories) {
            const double net = cents(c.base + c.perKm * km + fee);
            const double full = cents(net * 1.15);
            const double pay = discounted ? cents(full * 0.9) : full;
            QJsonObject fare { { "Id", c.id }, { "Name", c.name },
                { "NameLT", QString::fromUtf8(c.nameLT) }, { "ExpectedCost", pay },
                { "RealCost", pay }, { "RealCostWithoutCommission", net },
                { "ExpectedCostWithoutDiscount", full }, { "HasDiscount", discounted },
                { "AdditionalFees", fee } };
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
        for (const auto& [key, kind] : offerKeys) {
            if (!hasKind(body, key, kind))
                return invalidParameters();
        }
        if ((body.contains("Coupon") && !hasKind(body, "Coupon", Kind::text))
            || (body.contains("ConsumerId") && !hasKind(body, "ConsumerId", Kind::whole)))
            return invalidParameters();
        DevState& state = api.devState();
        const qint64 id = nextTripId(state.trips);
        QJsonObject trip { { "TripId", id }, { "TripTypeId", 2 }, { "TripStatusId", 1 },
            { "PassengerId", *call.userId }, { "AvailableSeat", body.value("SeatCount") } };
        for (const char* key :
            { "FromCaption", "ToCaption", "FromLatitude", "FromLongitude", "ToLatitude",
                "ToLongitude", "StartDateTime", "EndDateTime", "PaymentType", "CarCategoryId" })
            trip.insert(key, body.value(key));
        trip.insert("TripCostCalculatorResponse",
            QJsonObject { { "ExpectedCost", body.value("ExpectedCost") },
                { "RealCost", body.value("RealCost") },
                { "RealCostWithoutCommission", body.value("RealCostWithoutCommission") },
                { "ExpectedDistance", body.value("ExpectedDistance") },
                { "DurationInSeconds", body.value("DurationInSeconds") } });
        state.trips.put(trip);
        state.offerTrips.insert(id, *call.userId);
        return DevApi::model(trip);
    });

    // The caller's instant trip still open (status 1), with "Driver" once a captain took it.
    api.add("GET", "GetMyOfferTrip", [&api](DevCall& call) {
        DevState& state = api.devState();
        for (auto it = state.offerTrips.cbegin(); it != state.offerTrips.cend(); ++it) {
            if (it.value() != *call.userId)
                continue;
            const std::optional<QJsonObject> trip = state.trips.trip(it.key());
            if (trip && trip->value("TripStatusId").toInteger() == 1)
                return DevApi::model(*trip);
        }
        return DevApi::model(QJsonValue::Null);
    });

    // True, and the trip cancelled (status 5), only for the caller's own offer no captain
    // has taken yet.
    api.add("GET", "CancelMyOfferTrip", [&api](DevCall& call) {
        DevState& state = api.devState();
        bool ok = false;
        const qint64 id = call.query.queryItemValue("OfferTripId").toLongLong(&ok);
        if (!ok || state.offerTrips.value(id, -1) != *call.userId)
            return DevApi::model(false);
        std::optional<QJsonObject> trip = state.trips.trip(id);
        if (!trip || trip->contains("Driver") || trip->value("TripStatusId").toInteger() != 1)
            return DevApi::model(false);
        trip->insert("TripStatusId", 5);
        state.trips.put(*trip);
        return DevApi::model(true);
    });
}
