/*
 * Runs the dev server's simulated captain through whole rides, from accepting an offer to the
 * bill. One test moves him step by step and checks the trip record, his position and who may ask
 * for it; the other jumps from stage to stage and checks the passenger's wallet. The order is
 * accept, arrive, start, finish, and the ride calls report by their result whether they took
 * effect.
 */
#include "tests/support/shell/RideScreenFixture.h"

namespace {

struct DevRidesRoadTest : RideScreenFixture {
    // Returns a copy of the record as it is now, so read it again after each change. The id must
    // belong to an existing trip, as the result is dereferenced unchecked.
    QJsonObject trip(qint64 id) { return *server.state().trips.trip(id); }

    // Hands a signed-in GET straight to the server's dispatcher, without a network connection.
    DevReply get(const QString& pathAndQuery, int userId)
    {
        DevRequest request;
        request.method = "GET";
        const qsizetype q = pathAndQuery.indexOf(u'?');
        // Without a question mark the index is -1, and left(-1) returns the whole string, so the
        // path stays complete.
        request.path = pathAndQuery.left(q);
        request.query = q < 0 ? QByteArray() : pathAndQuery.mid(q + 1).toUtf8();
        request.headers = { { "Authorization",
            "Bearer " + server.state().accounts.issueToken(userId).toUtf8() } };
        DevReply out;
        // The callback writes into a local variable, so the reply has to be given before dispatch
        // returns.
        server.dispatch(request, [&out](const DevReply& reply) { out = reply; });
        return out;
    }
};

TEST_F(DevRidesRoadTest, TheSimulatedCaptainTakesDrivesAndEndsTheRide)
{
    const qint64 id = postOffer();
    // An offer that no captain has taken cannot be moved along.
    EXPECT_FALSE(server.rides().step(id));
    ASSERT_TRUE(server.rides().accept(id));
    // The second accept is refused, so a ride cannot be taken twice.
    EXPECT_FALSE(server.rides().accept(id));
    const QJsonObject taken = trip(id);
    EXPECT_EQ(DevTrips::captainId(taken), DevRidesRoad::simulatedCaptain);
    EXPECT_EQ(taken.value("Driver").toObject().value("TotalRate").toDouble(), 4.8);
    EXPECT_TRUE(taken.value("TripCar").isObject());
    EXPECT_EQ(taken.value("ReservationForDrivers").toArray().size(), 1);
    EXPECT_TRUE(taken.value("DriverToPassengerRoute")
                    .toString()
                    .startsWith(server.origin() + "/api/route?"));
    EXPECT_TRUE(DevTrips::passengerView(taken, 1).value("Reservation").isObject());
    // On accepting, the captain is placed about 2000 metres from the pickup, with 5 metres of
    // tolerance.
    const auto start = *server.rides().position(id);
    EXPECT_NEAR(Location(start.first, start.second).distance(olaya), 2000, 5);

    // The passenger's current ride, and the captain's position for its two parties only.
    const QJsonObject current
        = QJsonDocument::fromJson(get("/api/getCurrentStartedTripForPassenger", 1).body)
              .object()
              .value("model")
              .toObject();
    EXPECT_EQ(current.value("TripId").toInteger(), id);
    // User 2 asks for the position of captain 3 and gets 400. The passenger, user 1, sends the
    // same query and gets 200.
    EXPECT_EQ(
        get(QStringLiteral("/api/GetCurrentLocationForDriver?TripId=%1&DriverId=3").arg(id), 2)
            .status,
        400);
    EXPECT_EQ(
        get(QStringLiteral("/api/GetCurrentLocationForDriver?TripId=%1&DriverId=3").arg(id), 1)
            .status,
        200);

    // The last of these steps brings the captain to the pickup. Arrival sets its own flag and date
    // while the status stays 1; it becomes 2 when the ride is started.
    for (int i = 0; i < DevRidesRoad::pickupSteps; ++i)
        ASSERT_TRUE(server.rides().step(id));
    EXPECT_TRUE(trip(id).value("IsDriverArrived").toBool());
    EXPECT_TRUE(trip(id).value("ArrivedDate").isString());
    EXPECT_EQ(trip(id).value("TripStatusId").toInteger(), 1);
    ASSERT_TRUE(server.rides().start(id));
    EXPECT_EQ(trip(id).value("TripStatusId").toInteger(), 2);
    // The steps now lead to the destination, and the last one ends the ride without a separate
    // call: the status is 3 and the bill is filled in.
    for (int i = 0; i < DevRidesRoad::rideSteps; ++i)
        server.rides().step(id);
    EXPECT_EQ(trip(id).value("TripStatusId").toInteger(), 3);
    EXPECT_TRUE(trip(id).value("TripCostCalculatorResponse").toObject().contains("VatAmount"));
    EXPECT_FALSE(server.rides().step(id));
}

// The finished ride's bill is taken from the wallet only when the passenger paid with it.
TEST_F(DevRidesRoadTest, AWalletRideIsTakenFromTheBalanceWithAMovement)
{
    for (const bool cash : { false, true }) {
        SCOPED_TRACE(cash ? "cash" : "wallet");
        // Read anew in each round, because the wallet round has already changed the balance and
        // the ledger when the cash round begins.
        const double before = server.state().wallet.balance(1);
        const qsizetype movements = server.state().wallet.ledger(1).size();
        const qint64 id = postOffer(cash);
        ASSERT_TRUE(server.rides().accept(id));
        ASSERT_TRUE(server.rides().arrive(id));
        // Arrived at once: the captain is at the pickup, not still on his way.
        const auto at = *server.rides().position(id);
        EXPECT_NEAR(Location(at.first, at.second).distance(olaya), 0, 1);
        ASSERT_TRUE(server.rides().start(id));
        ASSERT_TRUE(server.rides().finish(id));
        const double billed
            = trip(id).value("TripCostCalculatorResponse").toObject().value("RealCost").toDouble();
        // With a bill of zero the wallet checks below would pass without any payment.
        ASSERT_GT(billed, 0);
        if (cash) {
            EXPECT_DOUBLE_EQ(server.state().wallet.balance(1), before);
            EXPECT_EQ(server.state().wallet.ledger(1).size(), movements);
            continue;
        }
        // The tolerance of half a hundredth leaves room for rounding to two decimals.
        EXPECT_NEAR(server.state().wallet.balance(1), before - billed, 0.005);
        ASSERT_EQ(server.state().wallet.ledger(1).size(), movements + 1);
        const QJsonObject paid = server.state().wallet.ledger(1).last();
        // A payment is stored in the ledger as a negative amount, so a bill of 20 appears as -20.
        EXPECT_NEAR(paid.value("Amount").toDouble(), -billed, 0.005);
        EXPECT_EQ(paid.value("Reason").toString(), "Trip payment");
    }
}

} // namespace
