/*
 * Decodes a prebooking offer from JSON and encodes it again, checking that a full object survives
 * the round trip, that a null field counts as absent and that wrong types are refused.
 */
#include "prebook/core/PrebookingOffers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(PrebookingOffers, StrictDecodingAndKeyOrder)
{
    const auto full = PrebookingOffers::fromJson(json(R"({"PassengerId":1,"OfferCost":100,"Id":7,
        "TripId":2001,"CarId":12,"CreationDate":"2027-01-01T08:00:00","PrebookingOfferStatusId":1,
        "DriverId":2,"Driver":{"Id":2,"Name":"Fahad"},"OfferCostWithCommission":115,
        "PrebookingOfferStatusName":"ignored"})"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->id, 7);
    EXPECT_EQ(full->driver->name, "Fahad");
    EXPECT_EQ(full->offerCostWithCommission, 115);
    EXPECT_EQ(PrebookingOffers::fromJson(full->toJson()), full);
    // QJsonObject keeps its keys sorted, so this text does not depend on the input's order. The
    // status name is missing from it because it is not kept.
    EXPECT_EQ(QJsonDocument(full->toJson()).toJson(QJsonDocument::Compact),
        R"({"CarId":12,"CreationDate":"2027-01-01T08:00:00","Driver":{"Id":2,"Name":"Fahad"},"DriverId":2,"Id":7,"OfferCost":100,"OfferCostWithCommission":115,"PassengerId":1,"PrebookingOfferStatusId":1,"TripId":2001})");

    const auto empty = PrebookingOffers::fromJson(json(R"({"Id":null})"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->id);
    EXPECT_TRUE(empty->toJson().isEmpty());

    // One field of the wrong type rejects the whole offer, even inside Driver, and 7.5 is refused
    // rather than cut to 7.
    for (const char* bad : { R"({"Id":"7"})", R"({"Id":7.5})", R"({"OfferCost":"100"})",
             R"({"Driver":[]})", R"({"Driver":{"Id":"2"}})" })
        EXPECT_FALSE(PrebookingOffers::fromJson(json(bad))) << bad;
    EXPECT_FALSE(PrebookingOffers::fromJson(QJsonValue(3)));
}

} // namespace
