/*
 * Tests the complaint and bill popups, along with the complaint and promo code records. Complaints
 * go through real taps to the local server, and a test clock is moved by hand to pass the delay
 * before the popup reports success. The bill popup needs no request: its rows and the side it is
 * opened from are passed to its constructor.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripPresenterSupport.h"
#include "trips/TripBillPopupVC.h"
#include "trips/TripComplainPopupVC.h"
#include "trips/core/ComplaintModel.h"
#include "trips/core/PromoCodeModel.h"

#include <QTest>

namespace {
struct TripPopups : TripPresenterTest {
    // Counts what reached the server at this path, whether it was accepted or refused.
    QList<DevRequest> complaints() const { return server.requestsTo("/api/AddTripComplaint"); }
};
} // namespace

TEST_F(TripPopups, ComplaintIsSentOnceAndClosesASecondLater)
{
    signIn(1, UserType::passenger);
    TripComplainPopupVC popup(2006);
    popup.view();
    ASSERT_TRUE(showOnScreen(popup.view()));
    int sent = 0;
    popup.onComplaintSent = [&] { ++sent; };

    popup.messageTextView->setPlainText(QStringLiteral("  \n "));
    // A message of white space only is not sent, so the server must stay untouched.
    ASSERT_TRUE(UserTaps::tap(popup.sendButton));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(complaints().isEmpty());

    popup.messageTextView->setPlainText(QStringLiteral("The car was late"));
    ASSERT_TRUE(UserTaps::tap(popup.sendButton));
    ASSERT_TRUE(waitFor([&] { return complaints().size() == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(complaints().first().body).object(),
        (QJsonObject { { "ReservationId", 2006 }, { "Compliant", "The car was late" } }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(sent, 0); // the banner stays a second first
    // 999 and then 1 pin the delay at exactly 1000 ms: the callback may not come earlier and has
    // to come then.
    clock.advance(999);
    EXPECT_EQ(sent, 0);
    clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return sent == 1; }));
    // Reservation 2006 belongs to trip 1001, so the flag appears on that trip's record.
    EXPECT_TRUE(server.state().trips.trip(1001)->value("IsPassengerAddCompliant").toBool());

    // A second complaint is refused by the server; the popup keeps its text.
    ASSERT_TRUE(UserTaps::tap(popup.sendButton));
    ASSERT_TRUE(waitFor([&] { return complaints().size() == 2; }));
    ASSERT_TRUE(server.waitIdle());
    // Twice the delay of a success, so a wrongly scheduled callback would have run and raised sent
    // to 2.
    clock.advance(2000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(popup.messageTextView->toPlainText(), QStringLiteral("The car was late"));
}

TEST_F(TripPopups, AReplyWithoutAComplaintIsNotASuccess)
{
    signIn(1, UserType::passenger);
    TripComplainPopupVC popup(2006);
    popup.view();
    ASSERT_TRUE(showOnScreen(popup.view()));
    int sent = 0;
    popup.onComplaintSent = [&] { ++sent; };
    popup.messageTextView->setPlainText(QStringLiteral("Late"));
    // The request succeeds, but its model is a plain true instead of a complaint, so the popup
    // must not report it as sent.
    server.scriptNext("AddTripComplaint", DevServer::modelReply(QJsonValue(true)));
    ASSERT_TRUE(UserTaps::tap(popup.sendButton));
    ASSERT_TRUE(waitFor([&] { return complaints().size() == 1; }));
    ASSERT_TRUE(server.waitIdle());
    clock.advance(2000);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(sent, 0);
}

TEST_F(TripPopups, ComplaintAndPromoCodeRecords)
{
    const QJsonObject four { { "Id", 3 }, { "ReservationId", 2006 }, { "Compliant", "Late" },
        { "Status", true } };
    const auto complaint = ComplaintModel::fromJson(four);
    ASSERT_TRUE(complaint);
    EXPECT_FALSE(complaint->creationDate);
    // The missing creation date is also left out when writing, so the object comes back unchanged.
    EXPECT_EQ(complaint->toJson(), four);
    // A value of the wrong type makes the whole complaint unreadable, while a null in the next
    // check just leaves that field empty.
    EXPECT_FALSE(ComplaintModel::fromJson(QJsonObject { { "Status", "open" } }));
    EXPECT_FALSE(ComplaintModel::fromJson(QJsonObject { { "Status", QJsonValue() } })->status);

    const PromoCodeModel promo = PromoCodeModel::map(
        QJsonObject { { "Id", 4 }, { "Coupon", "RAMADAN" }, { "CouponValue", "10" } });
    EXPECT_EQ(promo.Coupon, QStringLiteral("RAMADAN"));
    // Promo codes are read more leniently than complaints: "10" as text is dropped, but the id and
    // the code around it do not fail with it.
    EXPECT_FALSE(promo.CouponValue);
    EXPECT_FALSE(promo.isPercentage);
}

TEST_F(TripPopups, BillPopupRateTitleAndDashedTotal)
{
    const QList<PriceModel> rows { { "payment_type", "Cash", MeasureType::noMeasure },
        { "total_price_for_passenger", "20.00", MeasureType::price } };
    TripBillPopupVC captainSide(rows, false);
    captainSide.view();
    EXPECT_EQ(captainSide.rateButton->text(), QStringLiteral("Rate the passenger"));
    // Two rows and the dashed line before the total make 3. With the total alone, as in the popup
    // below, there is nothing to separate and the count is 1.
    EXPECT_EQ(captainSide.tripBillView->billInfoStackView->count(), 3);
    EXPECT_EQ(captainSide.tripBillView->billInfoStackView->itemAt(1)->widget()->objectName(),
        QStringLiteral("dashedLine"));
    TripBillPopupVC passengerSide(rows.mid(1), true);
    passengerSide.view();
    EXPECT_EQ(passengerSide.rateButton->text(), QStringLiteral("Rate the captain"));
    EXPECT_EQ(passengerSide.tripBillView->billInfoStackView->count(), 1);
}
