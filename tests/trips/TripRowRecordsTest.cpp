/*
 * Checks the records behind the rows of the ride, prebooked and carpool lists: which JSON they
 * accept, which keys they read and write, and the texts a carpool row builds from its fields.
 * Reading is strict about types but skips unknown keys, and a missing key leaves its field empty.
 */
#include "carpool/core/CarpoolingTripItem.h"
#include "prebook/core/PrebookingTripItemModel.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/core/TripItemModel.h"

namespace {
struct TripRowRecords : TripRecordTest { };
} // namespace

TEST_F(TripRowRecords, ReadingTraps)
{
    // The three records have unrelated types, so each entry carries a lambda without captures that
    // turns the optional result into a bool. TotalRate appears twice to mark the border: 4 fits
    // the whole-number field, 4.5 rejects the row.
    const struct {
        const char* what;
        bool ok;
        bool (*read)(const QJsonObject&);
        QJsonObject json;
    } table[] = {
        { "ride: TotalRate 4.5", false,
            [](const QJsonObject& o) { return bool(TripItemModel::fromJson(o)); },
            { { "TotalRate", 4.5 } } },
        { "ride: TotalRate 4", true,
            [](const QJsonObject& o) { return bool(TripItemModel::fromJson(o)); },
            { { "TotalRate", 4 } } },
        { "ride: PaymentType 1", false,
            [](const QJsonObject& o) { return bool(TripItemModel::fromJson(o)); },
            { { "PaymentType", 1 } } },
        { "ride: TripId text", false,
            [](const QJsonObject& o) { return bool(TripItemModel::fromJson(o)); },
            { { "TripId", "5" } } },
        { "prebooked: RealCost text", false,
            [](const QJsonObject& o) { return bool(PrebookingTripItemModel::fromJson(o)); },
            { { "RealCost", "12" } } },
        { "carpool: SeatCount text", false,
            [](const QJsonObject& o) { return bool(CarpoolingTripItem::fromJson(o)); },
            { { "SeatCount", "4" } } },
    };
    for (const auto& row : table)
        EXPECT_EQ(row.read(row.json), row.ok) << row.what;
}

TEST_F(TripRowRecords, KeysWidthsAndRoundTrips)
{
    const auto ride = TripItemModel::fromJson(
        QJsonObject { { "TripStatusName", "Finished" }, { "TripStatusNameEN", "ignored" },
            { "CarModelName", "Camry" }, { "ViewsCount", 12 }, { "AirportAdditionalFees", 0.1 } });
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->tripStatusNameEN, QStringLiteral("Finished"));
    EXPECT_EQ(ride->carModelNameEN, QStringLiteral("Camry"));
    EXPECT_EQ(ride->viewsCount, 12.0);
    // The field is a float, so the expected value must be 0.1f; the double 0.1 would not compare
    // equal.
    EXPECT_EQ(*ride->airportAdditionalFees, 0.1f);
    // Records are compared here, not JSON: the input holds a key the reader ignores, and 0.1f
    // widened to double is about 0.1000000015.
    EXPECT_EQ(TripItemModel::fromJson(ride->toJson()), ride);
    TripItemModel two;
    two.tripId = 5;
    two.fromCaption = QStringLiteral("Olaya");
    EXPECT_EQ(two.toJson(), (QJsonObject { { "TripId", 5 }, { "FromCaption", "Olaya" } }));
    EXPECT_TRUE(TripItemModel::fromJson(QJsonObject {})->toJson().isEmpty());

    const auto prebooked = PrebookingTripItemModel::fromJson(
        QJsonObject { { "TripId", 9 }, { "TripStatusName", "Open" }, { "TripStatusNameEN", "x" } });
    EXPECT_EQ(prebooked->tripStatusNameEN, QStringLiteral("Open"));
    EXPECT_EQ(prebooked->toJson(), (QJsonObject { { "TripId", 9 }, { "TripStatusName", "Open" } }));

    const auto carpool = CarpoolingTripItem::fromJson(
        QJsonObject { { "Id", 3 }, { "StartTime", "08:00" }, { "CarBrandName", "Toyota" } });
    // StartTime is not read into startTime, so it is also gone from the JSON written back.
    EXPECT_FALSE(carpool->startTime);
    EXPECT_EQ(carpool->toJson(), (QJsonObject { { "Id", 3 }, { "CarBrandName", "Toyota" } }));
}

TEST_F(TripRowRecords, CarpoolRowTexts)
{
    CarpoolingTripItem row;
    // An empty row still gives texts: missing seats count as 0, and the car text keeps the space
    // between brand and colour and the comma before the plate.
    EXPECT_EQ(row.availableSeatsText(), QStringLiteral("0 seats left"));
    EXPECT_EQ(row.carDescription(), QStringLiteral(" ,"));
    row.availableSeat = 3;
    row.seatCount = 4;
    row.carBrandNameEN = QStringLiteral("Toyota");
    row.carColorNameEN = QStringLiteral("White");
    row.carBrandNameLT = QStringLiteral("تويوتا");
    row.carPlateNumber = QStringLiteral("ABC 1234");
    EXPECT_EQ(row.carDescription(), QStringLiteral("Toyota White,ABC 1234"));
    // With 3 of 4 seats free, the search and the driver's list show what is left, while the
    // passenger's list shows the seat count 4. The prebooking and tourism kinds tested give no
    // text.
    EXPECT_EQ(row.seatsText(TripTypesApis::findCarpoolingTrips), QStringLiteral("3 seats left"));
    EXPECT_EQ(row.seatsText(TripTypesApis::getTripsForDriver), QStringLiteral("3 seats left"));
    EXPECT_EQ(row.seatsText(TripTypesApis::getTripsForPassenger), QStringLiteral("4 seats"));
    EXPECT_TRUE(row.seatsText(TripTypesApis::getPrebookingTripsForDriver).isEmpty());
    EXPECT_TRUE(row.seatsText(TripTypesApis::getTourismTripsForDriver).isEmpty());
    setLanguage(QStringLiteral("ar"));
    // The colour has no Arabic name and does not fall back to White, so the space after the brand
    // is followed directly by the comma.
    EXPECT_EQ(row.carDescription(), QStringLiteral("تويوتا ,ABC 1234"));
}
