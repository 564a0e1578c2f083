#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>

namespace {

// The caller's own car named by the query key, or the error reply that refuses it.
std::optional<DevReply> refuseCar(
    const DevState& state, const DevCall& call, const QString& key, qint64& carId)
{
    bool ok = false;
    carId = call.query.queryItemValue(key).toLongLong(&ok);
    if (!ok)
        return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
    const std::optional<int> owner = state.carOwner(carId);
    if (!owner)
        return DevApi::error(400, 15, QStringLiteral("Car not found"));
    if (*owner != *call.userId)
        return DevApi::error(400, 14, QStringLiteral("This car belongs to another user"));
    return std::nullopt;
}

// Whether a pending or running trip still names the car.
bool carInUse(const DevState& state, qint64 carId)
{
    for (const QJsonObject& trip : state.trips.all()) {
        const qint64 status = trip.value(QStringLiteral("TripStatusId")).toInteger();
        const QJsonObject car = trip.value(QStringLiteral("TripCar")).toObject();
        if ((status == 1 || status == 2) && car.value(QStringLiteral("CarId")).toInteger() == carId)
            return true;
    }
    return false;
}

} // namespace

void addCarsRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "getAllCars",
        [&state](DevCall& call) { return DevApi::model(state.cars(*call.userId)); });
    api.add("GET", "SetThisCarDefault", [&state](DevCall& call) {
        qint64 carId = 0;
        if (std::optional<DevReply> refused
            = refuseCar(state, call, QStringLiteral("CarId"), carId))
            return *refused;
        state.setDefaultCar(*call.userId, carId);
        return DevApi::model(true);
    });
    api.add("GET", "deleteCar", [&state](DevCall& call) {
        qint64 carId = 0;
        if (std::optional<DevReply> refused
            = refuseCar(state, call, QStringLiteral("carId"), carId))
            return *refused;
        if (carInUse(state, carId))
            return DevApi::error(400, 22, QStringLiteral("The car has active trips"));
        state.removeCar(*call.userId, carId);
        return DevApi::model(carId);
    });
}
