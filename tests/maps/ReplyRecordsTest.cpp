/*
 * Checks how map service replies are read into records, written out as dictionaries, and stored in
 * and restored from archives. Fields are optional: a missing or mistyped value leaves its field
 * absent and does not fail the whole record. The same rule is followed through nested records in
 * both directions, using fixture replies for full data and short inline JSON for the odd cases.
 */
#include "maps/core/BaseClass.h"
#include "maps/core/DistanceTime.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse yields an empty object, and so a record with absent fields. The checks
// on the content would then fail, not the reading itself.
QJsonObject fixture(const char* name)
{
    return QJsonDocument::fromJson(
        TestEnvironment::fixture(QStringLiteral("maps/fixtures/") + name))
        .object();
}

TEST(ReplyRecords, DirectionsAndGeocodingReplies)
{
    const DistanceTime reply = DistanceTime::map(fixture("directions-reply.json"));
    EXPECT_EQ(reply.status, QStringLiteral("OK"));
    EXPECT_FALSE(reply.geocodedWaypoints) << "absent key";
    // Both the presence and the size are asserted because the next line dereferences the optional
    // and takes the first element.
    ASSERT_TRUE(reply.routes && reply.routes->size() == 1);
    const Routes& route = reply.routes->constFirst();
    EXPECT_EQ(route.overviewPolyline->points, QStringLiteral("_p~iF~ps|U_ulLnnqC_mqNvxq`@"));
    EXPECT_EQ(route.warnings->size(), 1) << "raw values kept";
    const Legs& leg = route.legs->constFirst();
    EXPECT_EQ(leg.distance->value, 3412.0);
    // 3412 metres come out as the whole number 3.
    EXPECT_EQ(leg.distance->kilometres(), 3);
    EXPECT_EQ(leg.duration->text, QStringLiteral("9 mins"));
    EXPECT_FALSE(leg.duration->value) << "text where a number belongs is left absent";
    // Coordinates are single precision.
    EXPECT_EQ(leg.endLocation->lat, 24.713552f);
    // Widening the float back to double does not restore the digits lost, so it differs from the
    // double literal. This would fail if the field became a double.
    EXPECT_NE(double(*leg.endLocation->lat), 24.713552);
    const Steps& step = leg.steps->constFirst();
    EXPECT_EQ(step.endLocation->lat, 24.7f);
    // The two halves of a coordinate are read independently: a latitude can be present without a
    // longitude.
    EXPECT_FALSE(step.endLocation->lng);
    EXPECT_EQ(step.maneuver, QStringLiteral("turn-left"));

    const BaseClass geocoded = BaseClass::map(fixture("geocoding-reply.json"));
    EXPECT_EQ(geocoded.plusCode->globalCode, QStringLiteral("7HQQMMW2+XX"));
    const Results& result = geocoded.results->constFirst();
    EXPECT_EQ(result.geometry->location->lat, 24.713552f);
    EXPECT_EQ(result.geometry->viewport->southwest->lng, 46.67f);
    const QVariantMap dictionary = result.toDictionary();
    ASSERT_EQ(dictionary.value("address_components").toList().size(), 2);
    EXPECT_EQ(dictionary.value("address_components").toList()[1].toMap().value("long_name"),
        QVariant(QStringLiteral("Riyadh")));
    EXPECT_EQ(dictionary.value("types").toStringList(), QStringList { "route" });

    // Anything but an object reads as an empty record; a mistyped list is absent.
    EXPECT_FALSE(DistanceTime::map(QJsonValue(3)).status);
    EXPECT_FALSE(
        DistanceTime::map(QJsonDocument::fromJson(R"({"routes":{"a":1}})").object()).routes);
    // One element of the wrong kind, the 1 after "a", makes the entire list absent; the good
    // elements are not kept.
    EXPECT_FALSE(Results::map(QJsonDocument::fromJson(R"({"types":["a",1]})").object()).types);
}

TEST(ReplyRecords, DictionaryAndArchive)
{
    Routes summaryOnly
        = Routes::map(QJsonDocument::fromJson(R"({"summary":"S","legs":"x"})").object());
    // The mistyped "legs" leaves no key behind, not even one with a null value.
    EXPECT_EQ(summaryOnly.toDictionary(), (QVariantMap { { "summary", "S" } }));

    const Legs leg = DistanceTime::map(fixture("directions-reply.json"))
                         .routes->constFirst()
                         .legs->constFirst();
    const QVariantMap dictionary = leg.toDictionary();
    EXPECT_EQ(dictionary.value("distance").toMap().value("value"), QVariant(3412.0));
    // The latitude stays a float inside the variant, while the distance above is a double.
    EXPECT_EQ(dictionary.value("end_location").toMap().value("lat").typeId(), QMetaType::Float);
    EXPECT_EQ(dictionary.value("steps").toList().size(), 1);
    EXPECT_FALSE(
        dictionary.contains("duration") && dictionary.value("duration").toMap().contains("value"));

    const QVariantMap archive = leg.archive();
    const Legs back = Legs::fromArchive(archive);
    // Comparing dictionaries covers nested records at once, since absent fields have no key on
    // either side.
    EXPECT_EQ(back.toDictionary(), dictionary) << "every present field comes back, nested ones too";
    EXPECT_EQ(back.steps->constFirst().polyline->points, QStringLiteral("_p~iF~ps|U"));

    // A value of another kind is not taken from an archive.
    QVariantMap wrong = archive;
    // A variant holding 5 could be converted to the text "5", so this shows that the kind is
    // checked and no conversion takes place. Only the two altered fields are lost; the start
    // address survives.
    wrong.insert("end_address", 5);
    wrong.insert("distance", QStringLiteral("far"));
    const Legs partial = Legs::fromArchive(wrong);
    EXPECT_FALSE(partial.endAddress);
    EXPECT_FALSE(partial.distance);
    EXPECT_EQ(partial.startAddress, QStringLiteral("Olaya, Riyadh"));
}

} // namespace
