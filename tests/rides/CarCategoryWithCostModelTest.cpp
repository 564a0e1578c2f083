/*
 * Pins down how the fare and waiting trip models read and write JSON: which keys they use, what a
 * missing or null value becomes and which wrong types make decoding fail. Fares are also read as a
 * list, where one bad record fails the whole list, and turned into numbered analytics properties.
 * Round trips compare the decoded model with the one read back from its own JSON.
 */
#include "rides/core/CarCategoryWithCostModel.h"
#include "net/JsonReader.h"
#include "rides/core/WaitingTripModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object here, not an error, so a typing slip in a sample
// shows up as missing fields.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Reads the array under the key "l". The result is empty as an optional when any record fails,
// which differs from an empty list.
std::optional<QList<CarCategoryWithCostModel>> list(const char* text)
{
    JsonReader r(QJsonDocument::fromJson(text).object());
    return r.list<CarCategoryWithCostModel>(QStringLiteral("l"));
}

TEST(CarCategoryWithCostModel, DecodesEveryKeyAndRoundTrips)
{
    const auto fare = CarCategoryWithCostModel::fromJson(json(R"({"Id":3,
        "ExpectedCostWithoutDiscount":20.5,"Image":"a.png","HasDiscount":true,"ExpectedCost":18.45,
        "RealCostWithoutCommission":15,"RealCost":18.45,"RealCostWithoutDiscount":20.5,
        "AdditionalFees":10,"CouponCode":"TAVRO10","AirportId":7,"Name":"Economy","NameLT":"اقتصادي",
        "NameEN":"ignored"})"));
    ASSERT_TRUE(fare);
    EXPECT_EQ(fare->id, 3);
    // The English name is read from "Name". The sample also holds "NameEN" with another text, to
    // show that this key has no effect.
    EXPECT_EQ(fare->nameEN, "Economy");
    EXPECT_EQ(fare->nameLT, QString::fromUtf8("اقتصادي"));
    EXPECT_EQ(fare->airportId, 7);
    EXPECT_EQ(fare->hasDiscount, true);
    EXPECT_EQ(CarCategoryWithCostModel::fromJson(fare->toJson()), fare);
    EXPECT_TRUE(fare->toJson().contains("Name"));
    EXPECT_FALSE(fare->toJson().contains("NameEN"));

    // Three keys go in and two come out: the null name counts as absent and is not written back.
    const auto sparse
        = CarCategoryWithCostModel::fromJson(json(R"({"Id":1,"ExpectedCost":9,"Name":null})"));
    ASSERT_TRUE(sparse);
    CarCategoryWithCostModel expected;
    expected.id = 1;
    expected.expectedCost = 9;
    EXPECT_EQ(*sparse, expected);
    EXPECT_EQ(sparse->toJson().size(), 2);
}

TEST(CarCategoryWithCostModel, WrongTypeFailsTheRecordAndTheList)
{
    // Nothing is converted: a number in quotes, 1 for a boolean and 1.5 for an integer id each
    // fail the record.
    for (const char* bad : { R"({"Id":"3"})", R"({"RealCost":"12"})", R"({"HasDiscount":1})",
             R"({"Name":5})", R"({"AirportId":1.5})" })
        EXPECT_FALSE(CarCategoryWithCostModel::fromJson(json(bad))) << bad;
    EXPECT_FALSE(CarCategoryWithCostModel::fromJson(QJsonValue(QJsonArray())));

    EXPECT_EQ(list(R"({"l":[{"Id":1},{"Id":2}]})")->size(), 2);
    // The first record is good and the second has a text id. The list is refused as a whole, and
    // the reader keeps the failure in ok().
    JsonReader r(QJsonDocument::fromJson(R"({"l":[{"Id":1},{"Id":"2"}]})").object());
    EXPECT_FALSE(r.list<CarCategoryWithCostModel>(QStringLiteral("l")));
    EXPECT_FALSE(r.ok());
}

TEST(CarCategoryWithCostModel, AnalyticsKeysCarryTheNumberRightAfterTheStem)
{
    const auto fares = list(R"({"l":[{"Id":1,"RealCost":10},
        {"Id":2,"NameLT":"عائلي","RealCost":20.5,"RealCostWithoutDiscount":22,"CouponCode":"X"},
        {"Id":3}]})");
    ASSERT_TRUE(fares);
    QVariantMap all;
    // The list index starts at 0 and the analytics number at 1, so the second fare gets keys
    // ending in 2.
    for (int i = 0; i < fares->size(); ++i)
        all.insert(fares->at(i).analyticsProperties(i + 1));
    // A field without a value adds no key. The third fare has just an id, so nothing ending in 3
    // appears.
    const QVariantMap expected {
        { "RealCost1", 10.0 },
        { "CarCategoryName2", QString::fromUtf8("عائلي") },
        { "RealCost2", 20.5 },
        { "RealCostWithoutDiscount2", 22.0 },
        { "CouponCode2", "X" },
    };
    EXPECT_EQ(all, expected);
    EXPECT_TRUE(CarCategoryWithCostModel().analyticsProperties(12).isEmpty());
}

TEST(WaitingTripModel, SinglePrecisionCoordinates)
{
    const auto trip = WaitingTripModel::fromJson(json(R"({"Id":5,"FromLatitude":24.7135517,
        "FromLongitude":46.6752957,"ToLatitude":21.4858,"ToLongitude":null})"));
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->id, 5);
    // The nearest float to 24.7135517 is a slightly different number. Floats of this size lie
    // about 0.000002 apart, so it equals the float literal, differs from the double and still
    // falls within 0.00001.
    EXPECT_EQ(trip->fromLatitude, 24.7135517f);
    EXPECT_NE(static_cast<double>(*trip->fromLatitude), 24.7135517);
    EXPECT_NEAR(*trip->fromLatitude, 24.7135517, 1e-5);
    EXPECT_FALSE(trip->toLongitude);
    // Widening a float to double loses nothing, so the coordinates come back equal.
    EXPECT_EQ(WaitingTripModel::fromJson(trip->toJson()), trip);
    EXPECT_FALSE(trip->toJson().contains("ToLongitude"));

    EXPECT_FALSE(WaitingTripModel::fromJson(json(R"({"FromLatitude":"24.7"})")));
    EXPECT_FALSE(WaitingTripModel::fromJson(json(R"({"Id":true})")));
}

} // namespace
