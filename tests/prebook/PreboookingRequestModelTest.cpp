/*
 * Checks the parameters and analytics values that a prebooking request model produces, with the
 * shared clock fixed at noon UTC. The tests go from an untouched model, through a filled one with
 * its extra offer keys, to the rule for starts that have passed. Building the parameters is not a
 * plain read: with a past start it rewrites the stored start and end texts, so the order of calls
 * on one model matters.
 */
#include "prebook/core/PreboookingRequestModel.h"
#include "tests/support/ManualClock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

class PreboookingRequestModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setCurrentDateTime(now);
        // The model takes the current time from the shared clock, so it has to be installed before
        // a test builds parameters.
        clock.installAsShared();
    }
    const QDateTime now { QDate(2027, 3, 1), QTime(12, 0, 0), QTimeZone::utc() };
    ManualClock clock;
};

TEST_F(PreboookingRequestModelTest, NewRequestSendsZerosAndEmptyTexts)
{
    PreboookingRequestModel model(TripTypes::prebookingTrip);
    // The whole map is compared, so an added key fails this test as surely as a missing one.
    const Parameters expected {
        { "FromCaption", QString() },
        { "ToCaption", QString() },
        { "FromLatitude", 0.0 },
        { "FromLongitude", 0.0 },
        { "ToLatitude", 0.0 },
        { "ToLongitude", 0.0 },
        { "StartDateTime", QString() },
        { "EndDateTime", QString() },
        { "ExpectedDistance", 0.0 },
        { "ExpectedCost", 0.0 },
        { "CarCategoryId", qint64(0) },
        { "RealCost", 0.0 },
        { "RealCostWithoutCommission", 0.0 },
        { "SystemSettingId", qint64(0) },
        { "PaymentType", true },
    };
    const Parameters p = model.parameters();
    EXPECT_EQ(p, expected);
    // QVariant equality converts between numeric types, so 0 and 0.0 compare equal. The stored
    // types are therefore checked separately.
    EXPECT_EQ(p.value("CarCategoryId").typeId(), QMetaType::LongLong);
    EXPECT_EQ(p.value("PaymentType").typeId(), QMetaType::Bool);
}

TEST_F(PreboookingRequestModelTest, FilledRequestAndOfferKeys)
{
    struct Case {
        TripPaymentTypes payment;
        std::optional<qint64> consumer;
        std::optional<QString> coupon;
        double duration;
        qint64 seconds;
    };
    // Durations are cut to whole seconds, not rounded: 754.9 gives 754. The two cases also cover
    // both payment kinds and the optional values unset and set.
    for (const Case& c : { Case { TripPaymentTypes::cash, std::nullopt, std::nullopt, 754.9, 754 },
             Case { TripPaymentTypes::wallet, 88, QStringLiteral("TAVRO10"), 60.0, 60 } }) {
        PreboookingRequestModel model(TripTypes::privateTrip);
        // The flag picks the end of the trip: false sets the From values and true the To values.
        model.setLocation(QGeoCoordinate(24.7, 46.6), false, "Olaya");
        model.setLocation(QGeoCoordinate(24.8, 46.7), true, "Malqa");
        model.distance = 3;
        model.duration = c.duration;
        model.carCategoryId = 2;
        model.expectedCost = 18.5;
        model.realCost = 18.5;
        model.realCostWithoutCommission = 15;
        model.systemSettingId = 7;
        model.paymentMethod = c.payment;
        model.consumerId = c.consumer;
        model.coupon = c.coupon;
        const Parameters p = model.offerTripParameters();
        EXPECT_EQ(p.value("FromCaption"), "Olaya");
        EXPECT_EQ(p.value("ToCaption"), "Malqa");
        EXPECT_EQ(p.value("FromLatitude"), 24.7);
        EXPECT_EQ(p.value("ToLongitude"), 46.7);
        EXPECT_EQ(p.value("ExpectedDistance"), 3.0);
        EXPECT_EQ(p.value("CarCategoryId"), qint64(2));
        EXPECT_EQ(p.value("SystemSettingId"), qint64(7));
        EXPECT_EQ(p.value("RealCostWithoutCommission"), 15.0);
        // The payment type travels as a bool, true for cash and false for the wallet.
        EXPECT_EQ(p.value("PaymentType"), c.payment == TripPaymentTypes::cash);
        EXPECT_EQ(p.value("SeatCount"), qint64(4));
        EXPECT_EQ(p.value("DurationInSeconds"), c.seconds);
        // An unset optional leaves its key out altogether instead of sending null or zero.
        EXPECT_EQ(p.contains("ConsumerId"), c.consumer.has_value());
        if (c.consumer) {
            EXPECT_EQ(p.value("ConsumerId"), *c.consumer);
        }
        EXPECT_EQ(p.contains("Coupon"), c.coupon.has_value());
        if (c.coupon) {
            EXPECT_EQ(p.value("Coupon"), *c.coupon);
        }
        // The seat count belongs to the offer parameters and must not leak into the plain request.
        EXPECT_FALSE(model.parameters().contains("SeatCount"));
    }
}

TEST_F(PreboookingRequestModelTest, PastStartMovesBy30SecondsFutureStartStays)
{
    PreboookingRequestModel past(TripTypes::prebookingTrip);
    past.startDateTime = now.addSecs(-600);
    past.duration = 1200;
    past.startDateTimeString = "old";
    past.endDateTime = "old";
    // Read before parameters() is called, as that call replaces both texts.
    EXPECT_EQ(past.analyticsProperties().value("StartDateTime"), "old");
    const Parameters p = past.parameters();
    // The start was 11:50:00, ten minutes before the clock, and moves to 11:50:30. The end is the
    // new start plus 1200 seconds, 12:10:30.
    EXPECT_EQ(p.value("StartDateTime"), "2027-03-01T11:50:30");
    EXPECT_EQ(p.value("EndDateTime"), "2027-03-01T12:10:30");
    EXPECT_EQ(past.startDateTimeString, "2027-03-01T11:50:30");
    EXPECT_EQ(past.endDateTime, "2027-03-01T12:10:30");
    // The texts change but the chosen start itself does not, so the shift is not added to it.
    EXPECT_EQ(past.startDateTime, now.addSecs(-600));

    PreboookingRequestModel future(TripTypes::prebookingTrip);
    future.startDateTime = now.addSecs(3600);
    future.duration = 99;
    future.startDateTimeString = "2027-03-01T13:00:00";
    future.endDateTime = "2027-03-01T13:20:00";
    EXPECT_EQ(future.parameters().value("StartDateTime"), "2027-03-01T13:00:00");
    // The duration of 99 seconds would give 13:01:39, so 13:20:00 shows that a future request
    // keeps its stored end.
    EXPECT_EQ(future.parameters().value("EndDateTime"), "2027-03-01T13:20:00");

    PreboookingRequestModel noStart(TripTypes::prebookingTrip);
    noStart.duration = 99;
    // Without a start there is nothing to shift, and the duration alone produces no time.
    EXPECT_EQ(noStart.parameters().value("StartDateTime"), QString());
}

TEST_F(PreboookingRequestModelTest, AnalyticsWithoutMetadataTypeIsEmpty)
{
    PreboookingRequestModel model(TripTypes::privateTrip);
    model.fromCaption = "A";
    const QVariantMap props = model.analyticsProperties();
    // The keys are there even when their values were never set. QVariantMap returns them sorted.
    EXPECT_EQ(props.keys(),
        QStringList({ "EndDateTime", "FromCaption", "StartDateTime", "ToCaption", "TripType" }));
    EXPECT_EQ(props.value("FromCaption"), "A");
    // No metadata is loaded here to name the trip type, so it comes out as an empty text.
    EXPECT_EQ(props.value("TripType"), QString());
}

} // namespace
