/*
 * Checks how the reservation model reads and writes JSON: which bodies fromJson takes or refuses,
 * that a decoded model survives toJson and back, and how key texts map to CodingKeys.
 */
#include "carpool/core/PassengerAddReservationModel.h"
#include "tests/support/QtPrinters.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// The text must hold a JSON object: for anything else object() gives an empty one, so a mistyped
// literal would decode just like "{}".
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

TEST(PassengerAddReservationModel, DecodeTableAndRoundTrip)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    const QList<Case> cases {
        { "empty", "{}", true },
        { "nulls", R"({"TripId": null, "DriverName": null, "TotalRate": null})", true },
        { "numbers as they stand", R"({"TotalRate": 4, "TripId": 9007199254740991})", true },
        { "a text under TripId", R"({"TripId": "12"})", false },
        { "a fraction under SeatCount", R"({"SeatCount": 2.5})", false },
        { "a number under CarImage", R"({"CarImage": 3})", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PassengerAddReservationModel::fromJson(json(c.body)).has_value(), c.decodes);
    }
    // Absent fields are left out of the output, not written as null.
    EXPECT_TRUE(PassengerAddReservationModel::fromJson(json("{}"))->toJson().isEmpty());
    // Index 2 is the row "numbers as they stand", so a row put in before it would change what is
    // decoded here.
    const auto numbers = *PassengerAddReservationModel::fromJson(json(cases[2].body));
    EXPECT_EQ(numbers.totalRate, 4.0);
    EXPECT_EQ(numbers.tripId, Q_INT64_C(9007199254740991));

    const auto full = *PassengerAddReservationModel::fromJson(json(
        R"({"ReservationId": 5, "DriverName": "Fahad", "CarModelNameLT": "كامري",
            "FromLatitude": 24.69, "PaymentType": 1, "TripTypeId": 1, "DriverIdentityId": "x"})"));
    EXPECT_EQ(PassengerAddReservationModel::fromJson(full.toJson()), full);
    // Seven fields went in, so an eighth key would be an absent field written out.
    EXPECT_EQ(full.toJson().size(), 7);

    using Keys = PassengerAddReservationModel::CodingKeys;
    EXPECT_EQ(PassengerAddReservationModel::key("DistinationCity"), Keys::distinationCity);
    // Key texts are matched by case: "TripId" is a field, "tripId" is not.
    EXPECT_EQ(PassengerAddReservationModel::key("tripId"), std::nullopt);
    EXPECT_EQ(PassengerAddReservationModel::keyText(Keys::passengerBookedSeats),
        QStringLiteral("PassengerBookedSeats"));
}
