/*
 * Sends real HTTP requests to the local development server and checks the trip rules it enforces.
 * Each request carries the token of user 1, the passenger side, or user 2, the captain side, and
 * the reply is unpacked into a status and a JSON envelope. Refusals are told apart by the code
 * inside the envelope, successes by status 200 or by the model. The server keeps its state between
 * calls within a test, so the order of the requests matters; a new fixture starts a new server.
 */
#include "devserver/DevServer.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <gtest/gtest.h>

namespace {
// The local server's trip routes as the app meets them: who may do what, and when.
struct DevTripRoutes : ::testing::Test {
    DevServer server;
    QNetworkAccessManager network;
    QHash<int, QString> tokens;

    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        // Tokens exist for these two users only. A call for any other id would send an empty
        // bearer token, because QHash::value returns an empty string for a missing key.
        for (int user : { 1, 2 })
            tokens.insert(user, server.state().accounts.issueToken(user));
    }

    struct Reply {
        int status = 0;
        QJsonObject envelope;
        // Returns 0 when the envelope has no errors object or no Code in it. An unreadable reply
        // therefore gives 0 as well, which is why successes are checked by status and not by this
        // value.
        qint64 code() const
        {
            return envelope.value("errors").toObject().value("Code").toInteger();
        }
        QJsonValue model() const { return envelope.value("model"); }
    };
    // Blocks the test until the reply is finished, letting the event loop run meanwhile; the
    // server lives in the same process and needs that loop to answer.
    Reply call(
        int user, const QByteArray& method, const QString& route, const QByteArray& body = {})
    {
        QNetworkRequest request(QUrl(server.origin() + QStringLiteral("/api/") + route));
        request.setRawHeader("Authorization", "Bearer " + tokens.value(user).toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.sendCustomRequest(request, method, body);
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        Reply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that is not a JSON object leaves the envelope empty: code() is then 0 and model()
        // is undefined, so comparisons with a real value fail and nothing crashes.
        out.envelope = QJsonDocument::fromJson(reply->readAll()).object();
        // Deleted only after status and body have been copied out, and through the event loop, as
        // Qt asks for network replies.
        reply->deleteLater();
        return out;
    }
    Reply post(int user, const QString& route, const QJsonObject& body)
    {
        return call(user, "POST", route, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
};
} // namespace

TEST_F(DevTripRoutes, DetailsBySide)
{
    EXPECT_EQ(call(1, "GET", "getDriverTripDetails?tripId=1002").code(), 38);
    const Reply captain = call(2, "GET", "getDriverTripDetails?tripId=1002");
    // Each side gets its own key: the captain a list of reservations, the passenger just his own
    // one. Both directions are checked, so neither side sees the other's key.
    EXPECT_EQ(captain.model().toObject().value("ReservationForDrivers").toArray().size(), 2);
    EXPECT_FALSE(captain.model().toObject().contains("Reservation"));

    const QJsonObject passenger
        = call(1, "GET", "getTripDetailsForPassenger?tripId=1002").model().toObject();
    EXPECT_FALSE(passenger.contains("ReservationForDrivers"));
    EXPECT_EQ(passenger.value("Reservation").toObject().value("PassengerId"), 1);
    // Another captain's trip: no reservation of user 1 there.
    EXPECT_FALSE(call(1, "GET", "getTripDetailsForPassenger?tripId=1006")
                     .model()
                     .toObject()
                     .contains("Reservation"));
    // The deep link's trip is a finished one of user 1, not rated, no complaint, no invoice.
    const QJsonObject linked
        = call(1, "GET", "getTripDetailsForPassenger?tripId=1001").model().toObject();
    EXPECT_EQ(linked.value("TripStatusId"), 3);
    EXPECT_EQ(linked.value("Reservation").toObject().value("StatusId"), 5);
    EXPECT_FALSE(linked.contains("RequestTaxInvoice"));
    EXPECT_EQ(server.state().accounts.deepLinkUser(1001, 482913), 1);
}

TEST_F(DevTripRoutes, ActionRulesAndCodes)
{
    // The rows run in order against one server, and some depend on earlier ones. Trip 1004 must
    // still be started when the cancel is refused, so its successful finish comes after; trip 1002
    // is refused a start before its arrival row; the second invoice gives 46 only because the
    // first went through. In these rows 38 answers a user who may not act on the record, 17 an
    // action that the trip's state or the given data does not allow.
    const struct {
        const char* what;
        int user;
        QByteArray method;
        QString route;
        QJsonObject body;
        int code; // 0: success
    } table[] = {
        { "start before arrival", 2, "GET", "updateTripStatus?statusId=2&tripId=1002", {}, 17 },
        { "finish without coordinates", 2, "GET", "updateTripStatus?statusId=3&tripId=1004", {},
            17 },
        { "a passenger changing a status", 1, "GET", "updateTripStatus?statusId=4&tripId=1002", {},
            38 },
        { "cancel a started trip", 2, "GET", "updateTripStatus?statusId=4&tripId=1004", {}, 17 },
        { "finish a started trip", 2, "GET",
            "updateTripStatus?latitude=24.5&longitude=46.2&statusId=3&tripId=1004", {}, 0 },
        { "start after arrival", 2, "GET", "updateTripStatus?statusId=2&tripId=1003", {}, 0 },
        { "arrive", 2, "GET",
            "ArrivedToPickUpPoint?ArrivedLatitude=24.7&ArrivedLongitude=46.6&TripId=1002", {}, 0 },
        { "accept an accepted reservation", 2, "GET",
            "AcceptOrRejectReservation?isAccept=true&reservationID=2001", {}, 17 },
        { "accept someone else's trip's reservation", 1, "GET",
            "AcceptOrRejectReservation?isAccept=true&reservationID=2002", {}, 38 },
        { "cancel another passenger's reservation", 1, "GET",
            "CancelReservation?CancelReasonId=0&reservationID=2002", {}, 38 },
        { "a captain booking another captain's trip", 2, "POST", "addReservation",
            { { "TripId", 1006 }, { "SeatCount", 1 } }, 0 },
        { "reserve on one's own trip", 2, "POST", "addReservation",
            { { "TripId", 1002 }, { "SeatCount", 1 } }, 26 },
        { "reserve twice", 1, "POST", "addReservation", { { "TripId", 1002 }, { "SeatCount", 1 } },
            25 },
        { "more seats than free", 1, "POST", "addReservation",
            { { "TripId", 1006 }, { "SeatCount", 4 } }, 20 },
        { "a bad coupon", 1, "POST", "addReservation",
            { { "TripId", 1006 }, { "SeatCount", 1 }, { "Coupon", "NOPE" } }, 47 },
        { "an invoice of an unfinished trip", 1, "POST", "AddRequestTaxInvoiceForPassenger",
            { { "TripId", 1002 } }, 17 },
        { "an invoice of another's trip", 2, "POST", "AddRequestTaxInvoiceForPassenger",
            { { "TripId", 1001 } }, 38 },
        { "an invoice", 1, "POST", "AddRequestTaxInvoiceForPassenger", { { "TripId", 1001 } }, 0 },
        { "the invoice again", 1, "POST", "AddRequestTaxInvoiceForPassenger",
            { { "TripId", 1001 } }, 46 },
    };
    for (const auto& row : table) {
        const Reply reply = row.method == "GET" ? call(row.user, "GET", row.route)
                                                : post(row.user, row.route, row.body);
        if (row.code == 0) {
            // A success is judged by status alone, because code() would also be 0 for a reply that
            // could not be read.
            EXPECT_EQ(reply.status, 200) << row.what;
        } else {
            EXPECT_EQ(reply.code(), row.code) << row.what;
        }
    }
    // Finishing finished the accepted reservation; the arrival is stored.
    const QJsonObject finished
        = call(2, "GET", "getDriverTripDetails?tripId=1004").model().toObject();
    // Trip 1004 was finished by a table row, and its reservation has to follow to status 5.
    // Nothing in the table touched that reservation directly.
    EXPECT_EQ(
        finished.value("ReservationForDrivers").toArray().first().toObject().value("StatusId"), 5);
    EXPECT_TRUE(call(2, "GET", "getDriverTripDetails?tripId=1002")
                    .model()
                    .toObject()
                    .value("IsDriverArrived")
                    .toBool());
}

TEST_F(DevTripRoutes, CancellingTwiceAndReset)
{
    // A repeated cancel is no error: the first call answers true, the same call again answers
    // false. Reservation 2006 shows the same false for a ride that is over.
    EXPECT_EQ(
        call(1, "GET", "CancelReservation?CancelReasonId=0&reservationID=2001").model(), true);
    EXPECT_EQ(
        call(1, "GET", "CancelReservation?CancelReasonId=0&reservationID=2001").model(), false);
    EXPECT_EQ(call(1, "GET", "CancelReservation?CancelReasonId=0&reservationID=2006").model(),
        false); // finished
    // Read after both cancels of reservation 2001, so seats handed back twice would show up in
    // this number.
    EXPECT_EQ(call(2, "GET", "getDriverTripDetails?tripId=1002")
                  .model()
                  .toObject()
                  .value("AvailableSeat"),
        3);
    // The reset does not touch the tokens kept in this fixture, so user 1 gets a newly issued one,
    // which replaces the old entry, before the next call.
    server.reset();
    tokens.insert(1, server.state().accounts.issueToken(1));
    const QJsonObject again
        = call(1, "GET", "getTripDetailsForPassenger?tripId=1002").model().toObject();
    // Status 2 again: the reset took back the cancellation made above.
    EXPECT_EQ(again.value("Reservation").toObject().value("StatusId"), 2);
}
