/*
 * Pins down how an offer is decoded from and encoded to JSON and how its status number maps to
 * OfferRequestStatus. Decoding is all or nothing: a missing required key or a value of the wrong
 * type yields no model, while an unknown key is ignored. The model keeps the status as a raw
 * number that is interpreted separately, so an unknown code does not spoil the offer.
 */
#include "prebook/core/OfferTripModel.h"
#include "prebook/core/OfferRequestStatus.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object, so a slip in a literal shows up as missing keys.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(OfferTripModel, DecodesStrictlyWithItsTwoRequiredKeys)
{
    // TotalRate and DriverCurrentLongitude are the required pair; a latitude does not replace the
    // longitude. ReservationId must be text, so 15 fails and "15" passes, and SeatCount 1.5 fails
    // as it is not whole. A bad TripId inside Reservation fails the whole offer, whereas null is
    // accepted for Reservation and Id.
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7})", true },
        { R"({"TotalRate":4.5,"DriverCurrentLatitude":24.7})", false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":null,"DriverCurrentLatitude":24.7})",
            false },
        { R"({"DriverCurrentLongitude":46.7})", false },
        { R"({"TotalRate":"4.5","DriverCurrentLongitude":46.7})", false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"ReservationId":15})", false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"ReservationId":"15"})", true },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"OfferTripStatusId":7})", true },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"SeatCount":1.5})", false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"PaymentType":1})", false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"Reservation":{"TripId":"x"}})",
            false },
        { R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"Reservation":null,"Id":null})", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfferTripModel::fromJson(object(c.json)).has_value(), c.decodes) << c.json;

    const auto bare = OfferTripModel::fromJson(
        object(R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"Unknown":"x"})"));
    ASSERT_TRUE(bare);
    // Comparing with a model that has just these two fields set shows that everything else keeps
    // its default. The key TotalRate lands in passengerRate.
    OfferTripModel expected;
    expected.passengerRate = 4.5;
    expected.driverCurrentLongitude = 46.7;
    EXPECT_EQ(*bare, expected);

    const auto withId = OfferTripModel::fromJson(
        object(R"({"TotalRate":4.5,"DriverCurrentLongitude":46.7,"ReservationId":"15",
                   "OfferTripStatusId":7})"));
    EXPECT_EQ(withId->reservationId, "15");
    EXPECT_EQ(withId->offerTripStatusId, 7);
    // The 7 survives decoding but lies outside one to four, so it has no status.
    EXPECT_FALSE(offerRequestStatus(*withId->offerTripStatusId));
}

TEST(OfferTripModel, StatusCoversOneToFour)
{
    EXPECT_FALSE(offerRequestStatus(0));
    EXPECT_EQ(offerRequestStatus(1), OfferRequestStatus::pending);
    EXPECT_EQ(offerRequestStatus(2), OfferRequestStatus::accepted);
    EXPECT_EQ(offerRequestStatus(3), OfferRequestStatus::canceled);
    EXPECT_EQ(offerRequestStatus(4), OfferRequestStatus::notFound);
    EXPECT_FALSE(offerRequestStatus(5));
    EXPECT_EQ(rawValue(OfferRequestStatus::notFound), 4);
}

TEST(OfferTripModel, EncodesTheRequiredKeysAndLeavesAbsentOnesOut)
{
    OfferTripModel offer;
    // Zero is a value here and must be written, unlike a field that was never set.
    offer.passengerRate = 0;
    offer.driverCurrentLongitude = 46.7;
    offer.id = 9;
    EXPECT_EQ(offer.toJson(), object(R"({"Id":9,"TotalRate":0,"DriverCurrentLongitude":46.7})"));

    PassengerAddReservationModel reservation;
    reservation.driverName = QStringLiteral("Majed");
    reservation.carPlateNumber = QStringLiteral("KSA 8080");
    offer.reservation = reservation;
    // The nested reservation leaves out its unset fields too: two set, two keys.
    const QJsonObject encoded = offer.toJson();
    EXPECT_EQ(encoded.value("Reservation").toObject(),
        object(R"({"DriverName":"Majed","CarPlateNumber":"KSA 8080"})"));
    // Decoding the encoded form gives an equal model, nested reservation included.
    EXPECT_EQ(OfferTripModel::fromJson(encoded), offer);
}

} // namespace
