#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <optional>

namespace {

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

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
    const QJsonArray plans = QJsonDocument::fromJson(*meta)
                                 .object()
                                 .value(QStringLiteral("model"))
                                 .toObject()
                                 .value(QStringLiteral("settings"))
                                 .toArray();
    for (const QJsonValue& plan : plans) {
        const QJsonObject p = plan.toObject();
        if (p.value(QStringLiteral("CarCategoryId")).toInteger() == categoryId)
            return p.value(QStringLiteral("KMPrice")).toDouble();
    }
    return std::nullopt;
}

double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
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
        const std::optional<double> perKm
            = kilometrePrice(api, body.value(QStringLiteral("CarCategoryId")).toInteger());
        if (!perKm)
            return invalidParameters();
        const double distance = body.value(QStringLiteral("ExpectedDistance")).toDouble();
        const double net = cents(body.contains(QStringLiteral("RealCostWithoutCommission"))
                ? body.value(QStringLiteral("RealCostWithoutCommission")).toDouble()
                : *perKm * distance / 4.0);
        const double withCommission = cents(net * 1.15);
        return DevApi::model(
            QJsonObject { { "RealCostWithoutCommission", net }, { "RealCost", withCommission },
                { "ExpectedCost", withCommission }, { "ExpectedDistance", distance } });
    });
}
