/*
 * Builds an offer's JSON and hands it to the server's dispatch as a finished request under a token
 * issued for the user, so no app screen or network client takes part.
 */
#include "tests/support/shell/RideOffers.h"

#include "devserver/DevServer.h"

#include <QJsonDocument>

namespace RideOffers {

QJsonObject instant(const Location& from, const QString& fromCaption, const Location& to,
    const QString& toCaption, double cost, double costWithoutCommission, bool cash)
{
    // The times and DurationInSeconds must agree: 10:00 to 10:20 is 20 x 60 = 1200, so change them
    // together.
    return QJsonObject { { "FromCaption", fromCaption }, { "ToCaption", toCaption },
        { "FromLatitude", from.coordinate.latitude() },
        { "FromLongitude", from.coordinate.longitude() },
        { "ToLatitude", to.coordinate.latitude() }, { "ToLongitude", to.coordinate.longitude() },
        { "StartDateTime", "2026-12-31T10:00:00" }, { "EndDateTime", "2026-12-31T10:20:00" },
        { "ExpectedDistance", 10 }, { "ExpectedCost", cost }, { "CarCategoryId", 1 },
        { "RealCost", cost }, { "RealCostWithoutCommission", costWithoutCommission },
        { "SystemSettingId", 0 }, { "PaymentType", cash }, { "SeatCount", 4 },
        { "DurationInSeconds", 1200 } };
}

qint64 post(DevServer& server, int userId, const QJsonObject& offer)
{
    DevRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/api/AddOfferTrip");
    request.headers
        = { { "Authorization", "Bearer " + server.state().accounts.issueToken(userId).toUtf8() },
              { "Content-Type", "application/json" } };
    request.body = QJsonDocument(offer).toJson(QJsonDocument::Compact);
    // Stays 0 when the reply has no model or TripId, since missing JSON values read as empty ones.
    // The callback writes to this local by reference, so the reply has to come before dispatch
    // returns.
    qint64 id = 0;
    server.dispatch(request, [&id](const DevReply& reply) {
        id = QJsonDocument::fromJson(reply.body)
                 .object()
                 .value("model")
                 .toObject()
                 .value("TripId")
                 .toInteger();
    });
    return id;
}

} // namespace RideOffers
