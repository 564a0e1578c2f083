#include "devserver/DevApi.h"
#include "devserver/DevGeography.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int invalidParameters = 48;
constexpr int beAvailableToReserve = 54;
constexpr int notLocatedInVexta = 55;

std::optional<double> queryDecimal(const DevCall& call, const QString& key)
{
    bool ok = false;
    const double d = call.query.queryItemValue(key, QUrl::FullyDecoded).toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<qint64> queryNumber(const DevCall& call, const QString& key)
{
    bool ok = false;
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
    return QJsonDocument::fromJson(*meta)
        .object()
        .value(QStringLiteral("model"))
        .toObject()
        .value(QStringLiteral("systemSettings"))
        .toArray();
}

bool isAvailable(const DevState& state, int userId)
{
    const std::optional<DevUser> user = state.user(userId);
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
    if (status != 1 && status != 2)
        return std::nullopt;
    return trip;
}

} // namespace

void addCaptainRoutes(DevApi& api)
{
    DevState& state = api.devState();

    api.add("GET", "EnableAcceptOfferTrips", [&state](DevCall& call) {
        const QString value = call.query.queryItemValue(QStringLiteral("AcceptOfferTrips"));
        if (!call.userId || (value != u"true" && value != u"false"))
            return invalid();
        state.updateProfile(
            *call.userId, QJsonObject { { QStringLiteral("AcceptOfferTrips"), value == u"true" } });
        return DevApi::model(state.userJson(*call.userId));
    });

    api.add("GET", "addCurrentLocation", [&state](DevCall& call) {
        const std::optional<double> lat = queryDecimal(call, QStringLiteral("Latitude"));
        const std::optional<double> lng = queryDecimal(call, QStringLiteral("Longitude"));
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
        if (!call.userId || !airport.isDouble() || !lat.isDouble() || !lng.isDouble())
            return invalid();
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
            if (metres > row.value(QStringLiteral("VextaRadiusInMeters")).toDouble())
                break;
            return DevApi::model(state.captains.reserve(
                *call.userId, airport.toInteger(), lat.toDouble(), lng.toDouble()));
        }
        return DevApi::error(
            400, notLocatedInVexta, QStringLiteral("You_are_not_located_in_vexta_Radius"));
    });

    api.add("GET", "GetReservedPlace", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        const std::optional<DevCaptains::Place> place = state.captains.placeOf(*call.userId);
        return DevApi::model(
            place ? QJsonValue(state.captains.placeJson(*place)) : QJsonValue(QJsonValue::Null));
    });

    api.add("GET", "RemoveReservedPlace", [&state](DevCall& call) {
        if (!call.userId)
            return invalid();
        state.captains.leave(*call.userId);
        return DevApi::model(true);
    });
}
