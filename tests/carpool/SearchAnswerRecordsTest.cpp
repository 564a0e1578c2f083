/*
 * Checks how the search answer, its trips and offers, and the trip alerts are read from JSON,
 * written back and turned into display text. Two decoding styles meet here: fromJson refuses the
 * whole answer when a field has the wrong type, while the map functions of the alerts drop the bad
 * field or row and keep the rest. Round trips confirm that writing a value and reading it again
 * gives an equal one. The fixture routes translation through the real string tables, so the text
 * expectations follow the current language.
 */
#include "carpool/core/PrebookingAndCarboolingTripsModel.h"
#include "carpool/core/TripAlerts.h"
#include "net/NetHooks.h"
#include "prebook/core/PrebookingTripTypeEnum.h"
#include "tests/support/QtPrinters.h"
#include "ui/Localization.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse, or whose root is not an object, becomes an empty object. A typo in a
// literal therefore behaves like "{}" instead of failing by itself.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

struct SearchAnswerRecords : ::testing::Test {
    // Taken when the fixture is constructed, before SetUp changes anything. SetUp edits a copy, so
    // the other hooks stay as they were, and TearDown puts this one back.
    NetHooks saved = NetHooks::current();
    void SetUp() override
    {
        NetHooks hooks = saved;
        hooks.translate = [](const QString& key) { return L(key); };
        hooks.translateCount = [](const QString& key, qint64 n) { return Lplural(key, n); };
        NetHooks::install(hooks);
    }
    void TearDown() override { NetHooks::install(saved); }
};

} // namespace

TEST_F(SearchAnswerRecords, AnswerDecodeTable)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    // Missing and null fields are accepted, but a wrong type fails the whole answer however deep
    // it sits: a year given as a number in one offer's car is enough. The order matters, because
    // the second entry is decoded again below by its index.
    const QList<Case> cases {
        { "empty", "{}", true },
        { "null summary, full trip",
            R"({"CarPoolingSearchResponse": null, "PrebookingTrip": {"Id": 3, "RealCost": 150,
               "PrebookingOffers": [{"Id": 1, "OfferCost": 150, "Driver": null,
               "Car": {"Id": 21, "SeatCount": 4}}]}})",
            true },
        { "count as a text", R"({"CarPoolingSearchResponse": {"TripsCount": "3"}})", false },
        { "trip id as a text", R"({"PrebookingTrip": {"Id": "12"}})", false },
        { "fractional offer id", R"({"PrebookingTrip": {"PrebookingOffers": [{"Id": 12.5}]}})",
            false },
        { "offers not a list", R"({"PrebookingTrip": {"PrebookingOffers": {}}})", false },
        { "a bad car in an offer",
            R"({"PrebookingTrip": {"PrebookingOffers": [{"Car": {"ProductionYear": 2020}}]}})",
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrebookingAndCarboolingTripsModel::fromJson(json(c.body)).has_value(), c.decodes);
    }
    const auto empty = *PrebookingAndCarboolingTripsModel::fromJson(json("{}"));
    EXPECT_FALSE(empty.carPoolingSearchResponse || empty.prebookingTrip);
    const auto full = *PrebookingAndCarboolingTripsModel::fromJson(json(cases[1].body));
    EXPECT_FALSE(full.carPoolingSearchResponse);
    EXPECT_EQ(full.prebookingTrip->realCost, 150.0);
    EXPECT_EQ(full.prebookingTrip->prebookingOffers->constFirst().offerCost, 150.0);
    EXPECT_FALSE(full.prebookingTrip->prebookingOffers->constFirst().driver);
    // Writing the decoded trip and reading it back must lose nothing, including the absence of the
    // summary and the driver.
    EXPECT_EQ(PrebookingAndCarboolingTripsModel::fromJson(full.toJson()), full);

    // HighSeatCost is missing here, so it must stay absent in the JSON and the analytics rather
    // than turn into 0, while a real count of 0 is kept. QJsonObject returns its keys sorted,
    // which fixes the order of the expected list.
    const auto summary
        = *CarPoolingSearchResponse::fromJson(json(R"({"TripsCount": 0, "LowSeatCost": 25})"));
    EXPECT_EQ(summary.tripsCount, 0);
    EXPECT_EQ(summary.lowSeatCost, 25.0);
    EXPECT_EQ(summary.toJson().keys(), (QStringList { "LowSeatCost", "TripsCount" }));
    const QVariantMap props = summary.analyticsProperties();
    EXPECT_FALSE(props.value("CarpoolingHighSeatCost").isValid());
    EXPECT_EQ(props.value("CarpoolingTripsCount").toLongLong(), 0);
}

TEST_F(SearchAnswerRecords, PrebookTripKeysAndProperties)
{
    // The members ending in EN are filled from the keys without that ending, so "Created" wins and
    // "x" is ignored. Likewise description_note is read from "Description", not from a key of its
    // own name.
    const PrebookTripModel trip = *PrebookTripModel::fromJson(json(
        R"({"PrebookingTripStatusName": "Created", "PrebookingTripStatusNameEN": "x",
            "CarCategoryName": "Economy", "SeatCountName": "4", "Description": "note",
            "description_note": "ignored", "PrebookingOffers": []})"));
    EXPECT_EQ(trip.prebookingTripStatusNameEN, QStringLiteral("Created"));
    EXPECT_EQ(trip.carCategoryNameEN, QStringLiteral("Economy"));
    EXPECT_EQ(trip.seatCountNameEN, QStringLiteral("4"));
    EXPECT_EQ(trip.description_note, QStringLiteral("note"));
    EXPECT_TRUE(trip.prebookingOffers->isEmpty());
    // A null list stays absent, whereas the empty array above gives a list that is present and
    // empty.
    EXPECT_FALSE(
        PrebookTripModel::fromJson(json(R"({"PrebookingOffers": null})"))->prebookingOffers);

    // In the analytics of a blank trip the cost reads as 0, but the start date has no value.
    const QVariantMap props = PrebookTripModel {}.analyticsProperties();
    EXPECT_EQ(props.value("prebookingRealCost").toDouble(), 0.0);
    EXPECT_FALSE(props.value("prebookingStartDateTime").isValid());

    // Fields that were not set are left out of the JSON instead of being written as null.
    PrebookTripModel small;
    small.id = 4;
    small.realCost = 150;
    EXPECT_EQ(small.toJson().keys(), (QStringList { "Id", "RealCost" }));

    // key() goes from the JSON name to the coding key and gives nothing for a name it does not
    // know; keyText() goes the other way.
    EXPECT_EQ(PrebookTripModel::key("Description"), PrebookTripModel::CodingKeys::description_note);
    EXPECT_EQ(PrebookTripModel::key("PrebookingTripStatusNameEN"), std::nullopt);
    EXPECT_EQ(PrebookTripModel::keyText(PrebookTripModel::CodingKeys::highOfferCost),
        QStringLiteral("HighOfferCost"));

    // Key matching is case-sensitive: "id" is not "Id", so the offer has no id and writes back its
    // cost alone.
    const PrebookOfferModel offer
        = *PrebookOfferModel::fromJson(json(R"({"id": 4, "OfferCost": 150})"));
    EXPECT_FALSE(offer.id);
    EXPECT_EQ(offer.offerCost, 150.0);
    EXPECT_EQ(offer.toJson().keys(), QStringList { "OfferCost" });
}

TEST_F(SearchAnswerRecords, TripTypeTexts)
{
    // The price text uses the low end of the range, so 12.5 to 40 shows as 12.50. Without a
    // summary, or without a cost, it falls back to 0.00.
    CarPoolingSearchResponse range;
    range.lowSeatCost = 12.5;
    range.highSeatCost = 40;
    range.tripsCount = 2;
    PrebookTripModel noCost;
    struct Case {
        PrebookingTripTypeEnum value;
        QString price;
        QString count;
    };
    // The translated text still contains the number pattern. Each expectation replaces it in a
    // fresh copy, since replace() changes the string it is called on.
    const QString sar = L("%0.2f_SAR");
    const QList<Case> cases {
        { PrebookingTripTypeEnum::carpooling(range), QString(sar).replace("%0.2f", "12.50"), "2" },
        { PrebookingTripTypeEnum::carpooling(), QString(sar).replace("%0.2f", "0.00"), "0" },
        { PrebookingTripTypeEnum::prebooking(noCost), QString(sar).replace("%0.2f", "0.00"),
            L("full_car") },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.priceText(), c.price);
        EXPECT_EQ(c.value.countText(), c.count);
    }
    EXPECT_EQ(PrebookingTripTypeEnum::carpooling().title(), L("carpooling_trips"));
    // Equality looks at which kind of trip it is and ignores the attached summary, so it cannot be
    // used to notice changed prices or counts.
    EXPECT_EQ(PrebookingTripTypeEnum::carpooling(range), PrebookingTripTypeEnum::carpooling());
    EXPECT_FALSE(PrebookingTripTypeEnum::carpooling() == PrebookingTripTypeEnum::prebooking());
}

TEST_F(SearchAnswerRecords, TripAlertsMappedAndArchived)
{
    const TripAlertsModel none = TripAlertsModel::map(json("{}"));
    EXPECT_TRUE(none.toDictionary().isEmpty());
    EXPECT_TRUE(none.archive().isEmpty());
    // The text "2" is not converted to a number: userId stays empty while the valid id beside it
    // is kept. Reading from an archive follows the same rule.
    const TripAlertsModel mistyped = TripAlertsModel::map(json(R"({"UserId": "2", "Id": 7})"));
    EXPECT_FALSE(mistyped.userId);
    EXPECT_EQ(mistyped.id, 7);
    EXPECT_FALSE(TripAlertsModel::fromArchive({ { "UserId", QStringLiteral("2") } }).userId);

    const TripAlerts list = TripAlerts::map(json(
        R"({"metas": {"result": "ok"}, "model": [{"SourceCity": "Riyadh", "DestinationCity": "Jeddah"}, 4]})"));
    // The second element, the bare number 4, is not an object and is skipped without spoiling the
    // list.
    ASSERT_EQ(list.model->size(), 1);
    EXPECT_EQ(list.model->constFirst().sourceCity, QStringLiteral("Riyadh"));
    EXPECT_EQ(TripAlerts::fromArchive(list.archive()), list);
    // QVariantMap sorts its keys, so DestinationCity comes first although the input had it second.
    EXPECT_EQ(list.toDictionary().value("model").toList().constFirst().toMap().keys(),
        (QStringList { "DestinationCity", "SourceCity" }));
}
