/*
 * Pins how trip, package and rating records are read from JSON and written back. Two ways of
 * reading are compared: fromJson is strict and gives no record at all when a value has the wrong
 * type, while map is lenient and leaves out just the value that does not fit. Both keep an absent
 * value apart from a present empty list, and the writers must keep that difference. The last test
 * covers the step from a rating to the id of its factor in the scale.
 */
#include "app/core/RateFactors.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/core/PackageModel.h"
#include "trips/core/RateModel.h"
#include "trips/core/RateModelCodable.h"
#include "trips/core/TripDetailsModel.h"
#include "trips/core/TripModel.h"
#include "trips/core/UserRateSummary.h"
#include "trips/core/UserRateSummaryModelCodable.h"

#include <QJsonArray>

namespace {
// Adds nothing to its base, but gives these tests a suite name of their own.
struct OlderTripRecords : TripRecordTest { };

// A valid record with whole numbers, fractions, a flag, nested objects and a list. The strict
// tests break one value of it at a time, and it must also come back from toJson unchanged, so a
// key that the model does not know would fail that comparison.
const QJsonObject wideTrip {
    { "Id", 77 },
    { "ConsumerCommissionName", "Service fee" },
    { "ConsumerCommissionNameLT", QStringLiteral("رسوم الخدمة") },
    { "Driver", QJsonObject { { "Id", 2 }, { "Name", "Fahad" } } },
    { "Car", QJsonObject { { "Id", 12 }, { "PlateNumber", "ABC 1234" }, { "SeatCount", 4 } } },
    { "Reservations",
        QJsonArray { QJsonObject { { "Id", 5 }, { "SeatCount", 2 }, { "PaymentType", true } } } },
    { "ExpectedDistance", 92.5 },
    { "ViewsCount", 3 },
    { "AirportAdditionalFees", 2.5 },
    { "Is3PassengerBack", false },
    { "DistinationCity", "Jeddah" },
    { "CaptainPounce", 1.5 },
};
} // namespace

TEST_F(OlderTripRecords, DecodeTrapsFailTheirRecord)
{
    // The unchanged record has to decode first; otherwise the failures below would prove nothing
    // about the one value that each of them changes.
    ASSERT_TRUE(TripDetailsModel::fromJson(wideTrip));
    // Takes the object by value, so each call changes a copy and wideTrip stays as it is for the
    // next one.
    const auto with = [](QJsonObject o, const char* key, const QJsonValue& v) {
        o.insert(key, v);
        return o;
    };
    QJsonObject badReservation = wideTrip;
    // The fault sits two levels down: a seat count of 2.5 refuses the reservation, and the refused
    // reservation refuses the whole trip.
    badReservation.insert("Reservations", QJsonArray { QJsonObject { { "SeatCount", 2.5 } } });
    EXPECT_FALSE(TripDetailsModel::fromJson(with(wideTrip, "ViewsCount", 2.5)));
    EXPECT_FALSE(TripDetailsModel::fromJson(with(wideTrip, "Driver", "Fahad")));
    EXPECT_FALSE(TripDetailsModel::fromJson(with(wideTrip, "Car", QJsonArray {})));
    EXPECT_FALSE(TripDetailsModel::fromJson(badReservation));
    EXPECT_FALSE(DriverReservationsModel::fromJson(QJsonObject { { "SeatCount", 2.5 } }));
    EXPECT_EQ(
        DriverReservationsModel::fromJson(QJsonObject { { "SeatCount", 2 }, { "SeatsCost", 40 } })
            ->seatCount,
        2);
    // Numbers written as strings are refused too: there is no conversion from "12" to 12, neither
    // at the top level nor inside the rating records below.
    EXPECT_FALSE(PackageModel::fromJson(QJsonObject { { "Id", "12" } }));
    EXPECT_FALSE(UserRateSummaryModelCodable::fromJson(
        QJsonObject { { "TotalRate", QJsonObject { { "TotalValue", "4.5" } } } }));
    EXPECT_FALSE(UserRateSummaryModelCodable::fromJson(
        QJsonObject { { "RateSummary", QJsonArray { QJsonObject { { "Count", "3" } } } } }));

    const auto wide = TripDetailsModel::fromJson(wideTrip);
    EXPECT_DOUBLE_EQ(*wide->airportAdditionalFees, 2.5);
    EXPECT_FLOAT_EQ(*wide->expectedDistance, 92.5f);
    EXPECT_EQ(wide->driver->name, QStringLiteral("Fahad"));
    EXPECT_EQ(wide->car->plateNumber, QStringLiteral("ABC 1234"));
    // Works although the distance is read as a float: 92.5 has an exact float form, so it is
    // written back as the same number. A value such as 92.6 would not compare equal.
    EXPECT_EQ(wide->toJson(), wideTrip);
}

TEST_F(OlderTripRecords, EmptyRecordsAndPresentEmptyLists)
{
    EXPECT_TRUE(TripDetailsModel::fromJson(QJsonObject {})->toJson().isEmpty());
    // An unknown key is ignored without failing the record, so the result equals a default one.
    EXPECT_EQ(*TripDetailsModel::fromJson(QJsonObject { { "ConsumerCommissionNameEN", "x" } }),
        TripDetailsModel {});
    // An empty list that was sent is written back as an empty list, not dropped; an explicit null,
    // next, counts as absent.
    EXPECT_EQ(
        TripDetailsModel::fromJson(QJsonObject { { "Reservations", QJsonArray {} } })->toJson(),
        (QJsonObject { { "Reservations", QJsonArray {} } }));
    EXPECT_FALSE(
        TripDetailsModel::fromJson(QJsonObject { { "Reservations", QJsonValue() } })->reservations);
    EXPECT_TRUE(PackageModel::fromJson(QJsonObject {})->toJson().isEmpty());
    PackageModel notes;
    notes.notes = QStringLiteral("Fragile");
    EXPECT_EQ(notes.toJson(), (QJsonObject { { "Notes", "Fragile" } }));
    EXPECT_TRUE(DriverReservationsModel::fromJson(QJsonObject {})->toJson().isEmpty());

    TotalRateCodable count;
    count.totalCount = 12;
    EXPECT_EQ(count.toJson(), (QJsonObject { { "TotalCount", 12 } }));
    // Unlike the other empty records here, this one still writes a key: the unset flag goes out as
    // an explicit null.
    EXPECT_EQ(RateModelCodable {}.toJson(), (QJsonObject { { "IsRateForDriver", QJsonValue() } }));
    const auto rating
        = RateModelCodable::fromJson(QJsonObject { { "Value", 4.5 }, { "Name", "x" } });
    EXPECT_EQ(rating->value, 4.5);
    EXPECT_FALSE(rating->id);
    const auto summary
        = UserRateSummaryModelCodable::fromJson(QJsonObject { { "RateSummary", QJsonArray {} } });
    ASSERT_TRUE(summary->rateSummary);
    EXPECT_TRUE(summary->rateSummary->isEmpty());
    EXPECT_FALSE(summary->totalRate);
    // A missing count stays absent and does not turn into 0.
    EXPECT_FALSE(RateSummaryCodable::fromJson(QJsonObject { { "Value", 5 } })->count);
}

TEST_F(OlderTripRecords, CommissionNameFollowsTheLayoutOnly)
{
    const auto ltOnly = TripDetailsModel::fromJson(
        QJsonObject { { "ConsumerCommissionNameLT", QStringLiteral("رسوم") } });
    EXPECT_EQ(ltOnly->consumerCommissionName(), QString());
    setLanguage(QStringLiteral("ar"));
    // The same record answers differently after the language change, so the name is chosen at each
    // call and not while reading.
    EXPECT_EQ(ltOnly->consumerCommissionName(), QStringLiteral("رسوم"));
    EXPECT_EQ(TripDetailsModel {}.consumerCommissionName(), QString());
}

TEST_F(OlderTripRecords, PushTripIsMappedLeniently)
{
    TripModel onlyId;
    onlyId.id = 42;
    EXPECT_EQ(TripModel::map(QJsonObject { { "Id", 42 } }), onlyId);
    EXPECT_FALSE(TripModel::map(QJsonObject { { "tripId", 42 } }).id);

    // One record with several misfits, to show that each costs its own field and nothing else. The
    // cost 12.5 is kept in RealCost and lost in ExpectedCost, and the number 1 is not taken as
    // true.
    const TripModel mixed = TripModel::map(QJsonObject {
        { "Id", "42" }, // wrong type: absent, nothing fails
        { "RealCost", 12.5 },
        { "ExpectedCost", 12.5 }, // an integer field
        { "IsDriverArrived", 1 },
        { "Driver", QJsonObject { { "Id", "2" } } }, // its own reader refuses it
        { "Car", QJsonObject { { "Id", 3 } } },
        { "Reservations",
            QJsonArray { QJsonObject { { "Id", 5 } }, QJsonObject { { "SeatCount", 2.5 } }, 7 } },
        { "DriverName", "Fahad" },
    });
    EXPECT_FALSE(mixed.id);
    EXPECT_EQ(mixed.realCost, 12.5);
    EXPECT_FALSE(mixed.expectedCost);
    EXPECT_FALSE(mixed.isDriverArrived);
    EXPECT_FALSE(mixed.driver);
    EXPECT_EQ(mixed.car->id, 3);
    ASSERT_TRUE(mixed.reservations);
    // Of three elements one is left: the second is refused for its 2.5 seats and the third, 7, is
    // no object. The list itself survives.
    ASSERT_EQ(mixed.reservations->size(), 1);
    EXPECT_EQ(mixed.reservations->first().id, 5);
    EXPECT_EQ(mixed.driverName, QStringLiteral("Fahad"));
}

TEST_F(OlderTripRecords, MappedRatingTwins)
{
    const UserRateSummary reply = UserRateSummary::map(QJsonObject {
        { "metas", QJsonObject { { "result", "success" } } },
        { "model",
            QJsonObject {
                { "TotalRate", QJsonObject { { "TotalCount", 12 }, { "TotalValue", 4.33 } } },
                { "RateSummary",
                    QJsonArray { QJsonObject { { "Value", 5 }, { "Count", 3 } } } } } },
    });
    ASSERT_TRUE(reply.model);
    EXPECT_EQ(reply.model->totalRate->totalCount, 12);
    EXPECT_FALSE(reply.model->totalRate->totalValue); // a whole number in the mapped twin
    EXPECT_FALSE(reply.errors);
    EXPECT_EQ(reply.toDictionary(),
        (QVariantMap { { "metas", QVariantMap { { "result", "success" } } },
            { "model",
                QVariantMap { { "TotalRate", QVariantMap { { "TotalCount", qint64(12) } } },
                    { "RateSummary",
                        QVariantList { QVariantMap {
                            { "Value", qint64(5) }, { "Count", qint64(3) } } } } } } }));
    // The archive has to bring back the nested model and metas as well, since the comparison
    // covers the whole reply.
    EXPECT_EQ(UserRateSummary::fromArchive(reply.archive()), reply);

    RateSummary noCount;
    noCount.value = 4;
    const RateSummary back = RateSummary::fromArchive(noCount.archive());
    EXPECT_EQ(back.value, 4);
    EXPECT_FALSE(back.count);
    EXPECT_FALSE(RateSummary::fromArchive({ { "Value", "4" } }).value);

    UserRateSummaryModel empty;
    // Absent and empty lists differ here too: no key for the first, an empty list for the second,
    // and the archive keeps that apart.
    EXPECT_FALSE(empty.toDictionary().contains("RateSummary"));
    empty.rateSummary = QList<RateSummary> {};
    EXPECT_EQ(empty.toDictionary(), (QVariantMap { { "RateSummary", QVariantList {} } }));
    EXPECT_EQ(UserRateSummaryModel::fromArchive(empty.archive()), empty);
    const auto mapped = UserRateSummaryModel::map(QJsonObject { { "RateSummary", QJsonArray {} } });
    ASSERT_TRUE(mapped.rateSummary);
    EXPECT_TRUE(mapped.rateSummary->isEmpty());
    TotalRate total;
    total.totalValue = 4;
    EXPECT_EQ(TotalRate::fromArchive(total.archive()), total);

    const RateModel review
        = RateModel::map(QJsonObject { { "Value", 4.5 }, { "Name", "x" }, { "Id", 3 } });
    // The same JSON value 4.5 that RateModelCodable keeps is lost here, and the dictionary then
    // has no Value key at all.
    EXPECT_FALSE(review.value);
    EXPECT_EQ(review.toDictionary(), (QVariantMap { { "Name", "x" }, { "Id", qint64(3) } }));
}

TEST_F(OlderTripRecords, RatingScale)
{
    const auto factor = [](std::optional<qint64> id, qint64 value) {
        RateFactors f;
        f.id = id;
        f.value = value;
        return f;
    };
    // The ids differ from the values, so a result that returned the rating itself would be
    // noticed.
    const QList<RateFactors> scale { factor(11, 1), factor(12, 2), factor(13, 3), factor(14, 4),
        factor(15, 5) };
    EXPECT_EQ(rateFactorId(4, scale), 14);
    // The fraction is cut off, not rounded: 4.7 looks for value 4 and gives id 14, where rounding
    // would give 15.
    EXPECT_EQ(rateFactorId(4.7, scale), 14);
    EXPECT_EQ(rateFactorId(5, scale), 15);
    EXPECT_FALSE(rateFactorId(0, scale));
    EXPECT_FALSE(rateFactorId(4, {}));
    // With two factors of value 4 the first one wins. The next line shows that this holds even if
    // the first has no id: the answer is empty and the search does not go on to 22.
    EXPECT_EQ(rateFactorId(4, { factor(21, 4), factor(22, 4) }), 21);
    EXPECT_FALSE(rateFactorId(4, { factor(std::nullopt, 4), factor(22, 4) }));
}
