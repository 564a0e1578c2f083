/*
 * Decodes the metadata reply by several readers and holds them all to one answer, the one qtRoad
 * gets through QJsonDocument. The first tests fix what a record accepts, refuses and writes back,
 * using the devserver fixture and small bodies. The later ones edit the fixture or place edge
 * values in short bodies, then compare the one-pass reader, the fast document and the whole road
 * with that reference. Records are compared through toJson, so whatever a record does not encode
 * goes unchecked there.
 */
#include "app/core/MetaDataModel.h"
#include "net/FastJsonDocument.h"
#include "net/ReplyHandling.h"
#include "net/StreamedEnvelope.h"
#include "tests/support/JsonEdgeValues.h"

#include "../support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <bit>
#include <gtest/gtest.h>

namespace {
// A fixture that does not parse gives an empty object here. That still decodes as a record, as the
// {} case below shows, so the first sign of it is a failing check on a member such as cities.
QJsonObject fixtureModel()
{
    const QByteArray bytes = TestEnvironment::fixture(
        TestEnvironment::sourceDir() + QStringLiteral("/devserver/fixtures/MetaData/GetAll.json"));
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("model")).toObject();
}

// Text that does not parse to an object comes out as an empty object, which decodes as a record. A
// case's text must therefore be well-formed JSON for its expected result to mean anything.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The raw bytes, with their spacing and line breaks, because the edits further down search for
// exact pieces of this text.
QByteArray fixtureBody()
{
    return TestEnvironment::fixture(
        TestEnvironment::sourceDir() + QStringLiteral("/devserver/fixtures/MetaData/GetAll.json"));
}

// The reference reading of a reply body: QJsonDocument, then the records' Qt reading.
std::optional<MetaDataModel> qtRoad(const QByteArray& body)
{
    const auto json = ReplyHandling::parseJson(body);
    if (!json)
        return std::nullopt;
    const QJsonObject object = json->toObject();
    // Once there is a model key it alone decides, whatever stands beside it:
    // {"model":{},"metas":5} gives an empty record, and a null model gives none.
    if (object.contains(QStringLiteral("model"))) {
        const QJsonValue model = object.value(QStringLiteral("model"));
        return model.isNull() ? std::nullopt : MetaDataModel::fromJson(model);
    }
    // Without a model key the envelope is tried, but both ways end without a record: {"metas":{}}
    // has no model to hand over, and {"metas":5} is no envelope at all.
    if (const auto envelope = GenericModelCodable<MetaDataModel>::fromJson(*json))
        return envelope->model;
    return std::nullopt;
}
} // namespace

TEST(MetaDataModel, DecodesTheServersFullFixture)
{
    const auto meta = MetaDataModel::fromJson(fixtureModel());
    ASSERT_TRUE(meta);
    ASSERT_TRUE(meta->cities && meta->cities->size() >= 10);
    EXPECT_EQ(meta->cities->first().name, QStringLiteral("Riyadh"));
    EXPECT_EQ(meta->cities->first().countryId, 1);
    ASSERT_TRUE(meta->systemSettings);
    const SystemSettings& ruh = meta->systemSettings->first();
    EXPECT_EQ(ruh.isZoone, false);
    EXPECT_TRUE(ruh.vextaRadiusInMeters && ruh.vextaLatitude && ruh.vextaLongitude);
    EXPECT_TRUE(ruh.captainBounce); // read from "CaptainPounce"
    ASSERT_TRUE(meta->applicationVersion);
    EXPECT_EQ(meta->applicationVersion->versionNumberIos, QStringLiteral("1.0"));
    EXPECT_EQ(meta->applicationVersion->forceUpdateIos, false);
    ASSERT_TRUE(meta->paymentWays && !meta->paymentWays->isEmpty());
    EXPECT_TRUE(meta->paymentWays->first().enabled);
    ASSERT_TRUE(meta->settings && !meta->settings->isEmpty());
    EXPECT_TRUE(meta->settings->first().vATPercentage);
    ASSERT_TRUE(meta->countries);
    EXPECT_EQ(meta->countries->first().id, 1);
    EXPECT_TRUE(meta->cancelationReasons && meta->rateFactors && meta->tripTypes
        && meta->withdrawalTypes && meta->seatCounts && meta->referralSettings
        && meta->carPhotoTypes && meta->productionCarDates && meta->statuses
        && meta->discountPrograms && meta->prebookingTripStatus);
    // These ask whether a value is present, not what it is: the fixture's ShouldHideTours is
    // false, and the check passes because the member holds that false.
    EXPECT_TRUE(meta->minCount && meta->minDistanceBetweenTwoPoints && meta->whatsappNumber
        && meta->shouldHideTours);
    ASSERT_TRUE(meta->currentApplicationSettings());
    EXPECT_EQ(meta->currentApplicationSettings()->offerTRipSearchTimeInMinutes, 3);
}

TEST(MetaDataModel, EncodesBackToTheSameKeys)
{
    const QJsonObject source = fixtureModel();
    const auto meta = MetaDataModel::fromJson(source);
    ASSERT_TRUE(meta);
    const QJsonObject encoded = meta->toJson();
    // Whole objects are compared, so a fixture member that no record reads, or one written under
    // another key, fails here. A key added to the fixture's model needs a member that decodes and
    // encodes it.
    EXPECT_EQ(encoded, source);
    EXPECT_EQ(MetaDataModel::fromJson(encoded)->toJson(), encoded);
}

// A present value of the wrong JSON type anywhere in the record fails all of it; absent
// and null members are not failures.
TEST(MetaDataModel, WrongTypesFailTheWholeRecordAbsentAndNullDoNot)
{
    // Whole-number members take 3.0 but not 2.5, and nothing is converted between texts, flags and
    // numbers. One bad item is enough: in [{"Id":1},7] the first city is fine, yet the 7 fails the
    // whole record.
    const struct {
        const char* json;
        bool ok;
    } cases[] = {
        { R"({})", true },
        { R"({"MinCount":null,"ApplicationVersion":null,"cities":null})", true },
        { R"({"MinCount":"3"})", false },
        { R"({"MinCount":2.5})", false },
        { R"({"cities":{"Id":1}})", false },
        { R"({"cities":[{"Id":"1"}]})", false },
        { R"({"cities":[{"Id":1},7]})", false },
        { R"({"ApplicationVersion":{"VersionNumberIos":1.2}})", false },
        { R"({"ApplicationVersion":{"ForceUpdateIos":1}})", false },
        { R"({"ApplicationVersion":[]})", false },
        { R"({"countries":[{"Id":3.0,"KMPrice":2}]})", true },
        { R"({"countries":[{"Id":3.5,"KMPrice":2}]})", false },
        { R"({"countries":[{"KMPrice":2.5}]})", false },
        { R"({"systemSettings":[{"CaptainPounce":"5"}]})", false },
        { R"({"ApplicationSettings":[{"PrebookingMinutesDelay":"10"}]})", false },
        { R"({"paymentWays":[{"IsEnabled":"true"}]})", false },
        { R"({"ShouldHideTours":0})", false },
        { R"({"WhatsappNumber":966})", false },
        { R"({"MinDistanceBetweenTwoPoints":"500"})", false },
        { R"({"rateFactors":[{"Value":4.5}]})", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetaDataModel::fromJson(parse(c.json)).has_value(), c.ok) << c.json;
    // parse can only return an object, so a list and a text at the top level are passed in
    // directly.
    EXPECT_FALSE(MetaDataModel::fromJson(QJsonValue(QJsonArray())));
    EXPECT_FALSE(MetaDataModel::fromJson(QJsonValue(QStringLiteral("x"))));
}

// Whole reply bodies on the reply road, as the splash screen receives them: which ones
// give a record, which a success without one and which a failure. Faster decoding must
// accept and refuse exactly these.
TEST(MetaDataModel, ReplyBodiesGiveARecordOrNoneExactlyAsBefore)
{
    // "none" is the success callback called without a record, "fails" is the error callback. The
    // two must stay apart, since a reply may succeed and still carry no metadata.
    enum Outcome { record, none, fails };
    // The large numbers probe the whole-number field: 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, and is still accepted, while 1e300 is whole but far beyond 64 bits and fails.
    // Of a repeated key only the last value is judged, so a wrong type before a good one does no
    // harm.
    const struct {
        const char* body;
        Outcome outcome;
    } cases[] = {
        { R"({"model":{"MinCount":1,"cities":[{"Id":1,"Name":"Riyadh"}]}})", record },
        { R"({"model":{"MinCount":1.0,"cities":[{"Id":1e0}]}})", record }, // whole numbers
        { R"({"model":{"MinCount":9007199254740992}})", record },
        { R"({"model":{"MinCount":9007199254740993}})", record }, // an integer, exactly
        { R"({"model":{"MinCount":18014398509481984}})", record }, // 2^54
        { R"({"model":{"MinCount":1e300}})", fails },
        { R"({"model":{"MinCount":-0.5}})", fails },
        { R"({"model":{"MinCount":1,"MinCount":"x"}})", fails }, // the last one counts
        { R"({"model":{"MinCount":"x","MinCount":1}})", record },
        { R"({"model":{"WhatsappNumber":"\ud83d\ude00","cities":[]}})", record },
        { R"({"model":{"cities":[{"Id":1},null]}})", fails },
        { R"({"model":{"cities":[[]]}})", fails },
        { R"({"model":{"ApplicationVersion":"1.0"}})", fails },
        { R"({"model":{"ShouldHideTours":"false"}})", fails },
        { R"({"model":{},"metas":{},"errors":{}})", record },
        { R"({"model":null})", none },
        { R"({"model":[]})", none }, // another kind: the route's other answer
        { R"({"model":"x"})", none },
        { R"({"model":{}, "metas":5})", record }, // the model is read whatever the rest
        { R"({"MinCount":1})", none }, // an envelope without a model
        { R"({"metas":5})", fails }, // no envelope, and no record made up from it
        { R"([{"model":{}}])", fails },
        { R"({"model":{}} trailing)", fails },
        { R"({"model":{})", fails },
        { "", fails },
        { "null", fails },
        { "\xef\xbb\xbf{\"model\":{}}", fails },
    };
    for (const auto& c : cases) {
        HttpResponse reply;
        // The status is the same for every case, so the body alone decides the outcome.
        reply.status = 200;
        reply.body = c.body;
        // Starts empty so that a reply for which neither callback runs fails the comparison below
        // instead of passing as some outcome. That comparison also needs the callback to have run
        // before handleEnvelopeResponse returns.
        std::optional<Outcome> got;
        handleEnvelopeResponse<MetaDataModel>(
            reply,
            [&got](const AnyModel& model) {
                got = model.as<MetaDataModel>().has_value() ? record : none;
            },
            [&got](const CustomAPIError& error) {
                EXPECT_EQ(error, CustomAPIError::internalServerError);
                got = fails;
            });
        EXPECT_EQ(got, c.outcome) << c.body;
    }
}

TEST(MetaDataModel, KeysAreMatchedExactly)
{
    // "Cities" differs from the real key in one capital and is ignored. The same member name can
    // have different keys in different records: a status fills nameEN from "Name", while a
    // cancelation reason does not take its nameEN from "NameEN".
    const auto meta = MetaDataModel::fromJson(parse(
        R"({"Cities":[{"Id":1}],"statuses":[{"NameEN":"x","Name":"Pending"}],
            "cancelationReasons":[{"NameEN":"Late","NameLT":"x"}]})"));
    ASSERT_TRUE(meta);
    EXPECT_FALSE(meta->cities);
    EXPECT_EQ(meta->statuses->first().nameEN, QStringLiteral("Pending"));
    EXPECT_FALSE(meta->cancelationReasons->first().nameEN);
    EXPECT_EQ(meta->cancelationReasons->first().nameLT, QStringLiteral("x"));
}

TEST(MetaDataModel, CountryIdsStayExact)
{
    // 16777217 is the first whole number a float cannot hold.
    for (const qint64 id : { qint64(16777217), qint64(9007199254740991), qint64(-5) }) {
        // An id that passed through a float on the way would show here: 16777217 would come back
        // as 16777216. 9007199254740991 is 2^53 - 1, the end of the range in which a double holds
        // every whole number.
        QJsonObject o;
        o.insert(QStringLiteral("Id"), id);
        const auto country = Countries::fromJson(o);
        ASSERT_TRUE(country) << id;
        EXPECT_EQ(country->id, id);
        EXPECT_EQ(country->toJson(), o);
    }
}

TEST(MetaDataModel, CitiesIgnoreTheirCheckMarkOnDecodingButCompareIt)
{
    // The check mark is not taken from the reply nor written back, yet it counts in equality. A
    // change to the comparison must keep it, or a ticked city would equal its unticked copy.
    auto a = CityModel::fromJson(parse(R"({"Id":4,"Name":"Madinah","isChecked":true})"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isChecked);
    EXPECT_FALSE(a->toJson().contains(QStringLiteral("isChecked")));
    CityModel b = *a;
    EXPECT_EQ(*a, b);
    // Equal cities must hash alike, or a hashed container would miss them. Nothing is asked of the
    // hashes once the cities differ.
    EXPECT_EQ(qHash(*a), qHash(b));
    b.isChecked = true;
    EXPECT_NE(*a, b);
    CityModel c = *a;
    c.countryId = 0; // absent and zero are different
    EXPECT_NE(*a, c);
}

TEST(ApplicationVersionModel, ParcelMessageFollowsTheLayoutWithoutFallback)
{
    const auto both = ApplicationVersionModel::fromJson(
        parse(R"({"PostDeliveryMessageLT":"عربي","PostDeliveryMessage":"English"})"));
    const auto englishOnly
        = ApplicationVersionModel::fromJson(parse(R"({"PostDeliveryMessage":"English"})"));
    ASSERT_TRUE(both && englishOnly);
    EXPECT_EQ(both->localizedPostDeliveryMessage(Qt::RightToLeft), QStringLiteral("عربي"));
    EXPECT_EQ(both->localizedPostDeliveryMessage(Qt::LeftToRight), QStringLiteral("English"));
    // With no Arabic text, a right-to-left layout gets an empty string and not the English
    // message, so a caller has to expect an empty one.
    EXPECT_EQ(englishOnly->localizedPostDeliveryMessage(Qt::RightToLeft), QString());
    EXPECT_EQ(
        englishOnly->localizedPostDeliveryMessage(Qt::LeftToRight), QStringLiteral("English"));
}

// The splash's road reads the reply with the fast parser; whatever body it meets, the
// outcome must be the one the QJsonDocument reading gives.
TEST(MetaDataModel, FastRoadDecodesEveryBodyAsTheQtRoadDoes)
{
    const QByteArray fixture = fixtureBody();
    // Replaces every occurrence of the piece in a fresh copy of the fixture, so the piece must be
    // long enough to hit only what is meant; ids, for one, are matched together with the name that
    // follows. The check inside fails when the fixture no longer holds the piece, since the case
    // would then decode the unedited body.
    auto edited = [&](const char* from, const QByteArray& to) {
        QByteArray body = fixture;
        EXPECT_TRUE(body.contains(from)) << from;
        return body.replace(from, to);
    };
    // Several cases sit on either side of a limit. 18446744073709551615 is 2^64 - 1, the largest
    // unsigned 64-bit number, and the next case is one more; both decode because the distance is a
    // floating-point member. 9223372036854775808 is 2^63, one past the signed range, and fails
    // because an id must be a whole number that fits.
    const struct {
        const char* name;
        QByteArray body;
        bool decodes;
    } cases[] = {
        { "fixture", fixture, true },
        { "repeated key, last wins",
            edited("\"MinCount\": 1,", "\"MinCount\": 1, \"MinCount\": 7,"), true },
        { "escaped key", edited("\"MinCount\"", "\"\\u004dinCount\""), true },
        { "id with a fraction",
            edited("\"Id\": 1,\n        \"Name\": \"Saudi Arabia\"",
                "\"Id\": 1.5,\n        \"Name\": \"Saudi Arabia\""),
            false },
        { "text for a number", edited("\"MinCount\": 1,", "\"MinCount\": \"1\","), false },
        { "number for a flag", edited("\"ShouldHideTours\": false", "\"ShouldHideTours\": 0"),
            false },
        { "huge whole number",
            edited("\"MinDistanceBetweenTwoPoints\": 500.0",
                "\"MinDistanceBetweenTwoPoints\": 18446744073709551615"),
            true },
        { "beyond 64 bits (left to Qt)",
            edited("\"MinDistanceBetweenTwoPoints\": 500.0",
                "\"MinDistanceBetweenTwoPoints\": 18446744073709551616"),
            true },
        { "lone surrogate (left to Qt)",
            edited("\"Name\": \"Saudi Arabia\"", "\"Name\": \"Saudi \\ud800Arabia\""), true },
        { "list where a record belongs",
            edited("\"ApplicationVersion\": {", "\"ApplicationVersion\": [{"), false },
        { "null model", "{\"model\": null, \"metas\": {}}", false },
        { "no model", "{\"metas\": {}}", false },
        { "broken", fixture.left(fixture.size() / 2), false },
        { "trailing text", fixture + "x", false },
        // What the one-pass reading meets beside the records it reads.
        { "trailing object", fixture + "{}", false },
        { "closed twice", fixture + "}", false },
        { "bad list in the envelope", edited("\"result\": \"success\"", "\"result\": [1,,2]"),
            false },
        { "unknown escape in the envelope (read as Qt does)",
            edited("\"success\"", "\"succ\\qess\""), true },
        { "unknown escape in an envelope key", edited("\"result\"", "\"res\\qult\""), true },
        { "bad literal under a key no record reads",
            edited("\"Date\": \"2015\"", "\"Date\": \"2015\", \"Extra\": tru"), false },
        { "deep value under a key no record reads",
            edited(
                "\"message\": \"\"", "\"message\": " + QByteArray(200, '[') + QByteArray(200, ']')),
            true },
        { "leading zero", edited("\"MinCount\": 1,", "\"MinCount\": 01,"), false },
        { "minus zero", edited("\"MinCount\": 1,", "\"MinCount\": -0,"), true },
        { "id beyond 64 bits signed",
            edited("\"Id\": 1,\n        \"Name\": \"Saudi Arabia\"",
                "\"Id\": 9223372036854775808,\n        \"Name\": \"Saudi Arabia\""),
            false },
        { "escapes in a text",
            edited("\"Name\": \"Saudi Arabia\"", "\"Name\": \"Saudi\\n\\\"Ar\\u00e9bia\\/\""),
            true },
        { "raw control character in a text",
            edited("\"Name\": \"Saudi Arabia\"", "\"Name\": \"Saudi\tArabia\""), true },
        { "texts of every width",
            edited("\"Name\": \"Saudi Arabia\"",
                "\"Name\": \"Saudi \xef\xbb\xbf\xd8\xa7\xd9\x84 Arabia "
                "\xf0\x9f\x98\x80\xef\xbf\xbf "
                "\\ufeff\\uffff\\ud83d\\ude00 long enough to take words at a time\""),
            true },
        { "long text",
            edited("\"Name\": \"Saudi Arabia\"", "\"Name\": \"" + QByteArray(3000, 'a') + "\""),
            true },
        { "empty text", edited("\"Name\": \"Saudi Arabia\"", "\"Name\": \"\""), true },
        { "escaped key in a record",
            edited("\"Name\": \"Saudi Arabia\"", "\"N\\u0061me\": \"Saudi Arabia\""), true },
        { "repeated key, null last",
            edited("\"MinCount\": 1,", "\"MinCount\": 1, \"MinCount\": null,"), true },
        { "repeated list, a bad one first",
            edited("\"paymentWays\":", "\"TripTypes\": [{\"Id\": \"x\"}], \"paymentWays\":"),
            true },
        { "repeated record, the last wins",
            edited("\"paymentWays\":", "\"ApplicationVersion\": {\"Id\": 9}, \"paymentWays\":"),
            true },
        { "repeated model, the last wins",
            edited("\"metas\":", "\"model\": {\"MinCount\": 2}, \"metas\":"), true },
        { "repeated model, a bad one last",
            edited("\"metas\":", "\"model\": {\"MinCount\": \"2\"}, \"metas\":"), false },
        { "null list item", edited("\"TripTypes\": [", "\"TripTypes\": [null, "), false },
        { "text for a list", edited("\"TripTypes\": [", "\"TripTypes\": \"x\", \"Old\": ["),
            false },
        { "parcel contact as a number",
            edited("\"PostDeliveryWhatsapp\": \"966500000101\"",
                "\"PostDeliveryWhatsapp\": 966500000101"),
            true },
        { "parcel contact as a negative number",
            edited("\"PostDeliveryWhatsapp\": \"966500000101\"", "\"PostDeliveryWhatsapp\": -5"),
            false },
        { "parcel contact as a fraction",
            edited("\"PostDeliveryWhatsapp\": \"966500000101\"", "\"PostDeliveryWhatsapp\": 1.5"),
            false },
        { "parcel contact as a flag",
            edited("\"PostDeliveryWhatsapp\": \"966500000101\"", "\"PostDeliveryWhatsapp\": true"),
            false },
        { "parcel contact null",
            edited("\"PostDeliveryWhatsapp\": \"966500000101\"", "\"PostDeliveryWhatsapp\": null"),
            true },
        { "byte order mark", "\xef\xbb\xbf" + fixture, false },
    };
    for (const auto& c : cases) {
        const std::optional<MetaDataModel> fast = decodeEnvelopeModel<MetaDataModel>(c.body);
        const std::optional<MetaDataModel> qt = qtRoad(c.body);
        // The expected answer is checked apart from the agreement below, because two readings that
        // wrongly refuse the same body would agree with each other.
        EXPECT_EQ(fast.has_value(), c.decodes) << c.name;
        // Has to stop the test on a difference: the comparison after it reads qt whenever fast has
        // a value.
        ASSERT_EQ(fast.has_value(), qt.has_value()) << c.name;
        if (fast) {
            EXPECT_EQ(fast->toJson(), qt->toJson()) << c.name;
        }
    }
}

// The reply read in one pass gives the fixture's record, and a body it cannot read
// cleanly gives none (the document reading then decides), never a different record:
// each single-byte edit of a small body comes out as the Qt reading has it.
TEST(MetaDataModel, OnePassReadingGivesTheQtRecordOrLeavesTheBody)
{
    const QByteArray fixture = fixtureBody();
    // Calls the one-pass reader directly, with nothing to fall back on, so the fixture itself must
    // be readable that way.
    const std::optional<MetaDataModel> whole = StreamedEnvelope::model<MetaDataModel>(fixture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->toJson(), qtRoad(fixture)->toJson());

    // Every record kind once, so that every key and value is edited.
    QJsonObject envelope = QJsonDocument::fromJson(fixture).object();
    QJsonObject model = envelope.value(QStringLiteral("model")).toObject();
    for (auto it = model.begin(); it != model.end(); ++it) {
        // One item of each list is enough to meet its keys and values. Every byte of the body is
        // edited in up to six ways and each result is decoded by both roads, so the length of the
        // body sets the running time.
        if (it->isArray() && !it->toArray().isEmpty())
            *it = QJsonArray { it->toArray().first() };
    }
    // The loop changed a copy of the model, so the copy has to be put back into the envelope.
    envelope.insert(QStringLiteral("model"), model);
    const QByteArray small = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    // If the trimmed body were already left to the document reading, the edits below would no
    // longer show anything about the one-pass reader.
    ASSERT_TRUE(StreamedEnvelope::model<MetaDataModel>(small));
    // The zero byte is a mark for deleting the byte, and is never written into a body. The others
    // overwrite it: a quote or backslash moves the end of a text, a brace or bracket closes
    // something early, and a 0 can change a number or give it a leading zero.
    const char edits[] = { '\0', '}', ']', '"', '\\', '0' };
    for (qsizetype at = 0; at < small.size(); ++at) {
        for (const char edit : edits) {
            QByteArray body = small;
            if (edit == '\0')
                body.remove(at, 1);
            else if (body[at] == edit)
                continue;
            else
                body[at] = edit;
            // The road reads the body in one pass first: what it gives is checked here
            // along with what the document reading decides.
            const std::optional<MetaDataModel> road = decodeEnvelopeModel<MetaDataModel>(body);
            const std::optional<MetaDataModel> qt = qtRoad(body);
            // Up to 20 bytes before the edit and 20 from it on, so a failure shows where it
            // happened; near the start the window begins at 0.
            const QByteArray shown = body.mid(qMax(0, at - 20), 40);
            // Stops at the first difference, as one mistake in a reader would otherwise be
            // reported for a great many edits.
            ASSERT_EQ(road.has_value(), qt.has_value()) << shown.constData();
            if (road) {
                ASSERT_EQ(road->toJson(), qt->toJson()) << shown.constData();
            }
        }
    }
}

namespace {
// The same record, to the bit: toJson would not tell -0.0 from 0.
void expectSameRecord(const MetaDataModel& got, const MetaDataModel& qt, const QByteArray& body)
{
    EXPECT_EQ(got.toJson(), qt.toJson()) << body.left(120).constData();
    // Presence is compared by itself, since the comparison by bits can only run when both values
    // are there. That one is needed because -0.0 == 0.0 holds while their sign bits differ.
    EXPECT_EQ(
        got.minDistanceBetweenTwoPoints.has_value(), qt.minDistanceBetweenTwoPoints.has_value());
    if (got.minDistanceBetweenTwoPoints && qt.minDistanceBetweenTwoPoints) {
        EXPECT_EQ(std::bit_cast<quint64>(*got.minDistanceBetweenTwoPoints),
            std::bit_cast<quint64>(*qt.minDistanceBetweenTwoPoints))
            << body.left(120).constData();
    }
}

// Each road a reply body may take gives the Qt reading's record or none: the one-pass
// reader (which may leave the body to the others), the SIMD parser's document (which may
// refuse it), and the whole road as the splash screen runs it (which decides as Qt).
void expectRoadsAgree(const QByteArray& body)
{
    const std::optional<MetaDataModel> qt = qtRoad(body);
    // An empty result here is no failure, as the reader may leave a body to the others. Giving a
    // record where the reference has none is one, and so is giving a different record.
    if (const std::optional<MetaDataModel> streamed
        = StreamedEnvelope::model<MetaDataModel>(body)) {
        EXPECT_TRUE(qt) << "read in one pass, refused by Qt: " << body.left(120).constData();
        if (qt)
            expectSameRecord(*streamed, *qt, body);
    }
    const FastJsonDocument document(body);
    if (document.ok()) {
        const std::optional<JsonNode> model = document.root().member(QStringLiteral("model"));
        const std::optional<MetaDataModel> fast
            = model ? MetaDataModel::fromJson(*model) : std::nullopt;
        if (fast) {
            EXPECT_TRUE(qt) << "read by the document, refused by Qt: "
                            << body.left(120).constData();
            if (qt)
                expectSameRecord(*fast, *qt, body);
        } else if (model && qt) {
            // The parser may refuse a whole document, but once it has accepted one and found its
            // model, the record must decode if Qt's does. A missing model is not reported here;
            // the check of the whole road below covers that body.
            ADD_FAILURE() << "refused by the document, read by Qt: " << body.left(120).constData();
        }
    }
    const std::optional<MetaDataModel> road = decodeEnvelopeModel<MetaDataModel>(body);
    // Agreement is required in both directions here, unlike above. A failed ASSERT leaves only
    // this helper, so the calling test goes on to its next body.
    ASSERT_EQ(road.has_value(), qt.has_value()) << body.left(120).constData();
    if (road)
        expectSameRecord(*road, *qt, body);
}
} // namespace

// Numbers and texts at the edges, in every place the metadata reads them: a number
// field, a whole-number field, a record's id in a list, the parcel contact read as
// digits, and a member no record reads.
TEST(MetaDataModel, EveryRoadReadsEdgeValuesAsQtDoes)
{
    // Each place takes a raw JSON token: 7 in the second gives {"model":{"MinCount":7}}. The last
    // place lies outside the model, where a valid number must not touch the record but a malformed
    // one must still fail the whole body.
    const char* numberPlaces[] = {
        R"({"model":{"MinDistanceBetweenTwoPoints":%1}})",
        R"({"model":{"MinCount":%1}})",
        R"({"model":{"cities":[{"Id":%1,"Name":"Riyadh"}]}})",
        R"({"model":{"ApplicationVersion":{"PostDeliveryWhatsapp":%1}}})",
        R"({"model":{"MinCount":1},"metas":{"Extra":[%1]}})",
    };
    // The places have no quotes around %1, so a text has to bring its own.
    const char* textPlaces[] = {
        R"({"model":{"WhatsappNumber":%1}})",
        R"({"model":{"cities":[{"Id":1,"Name":%1}]}})",
        R"({"model":{"MinCount":1},"metas":{"message":%1}})",
    };
    // Works on bytes, so a text that is not valid UTF-8 reaches the readers unchanged; a detour
    // through QString would replace the bad bytes.
    auto place = [](const char* where, const char* value) {
        QByteArray body(where);
        return body.replace("%1", value);
    };
    for (const char* number : JsonEdgeValues::numbers)
        for (const char* where : numberPlaces)
            expectRoadsAgree(place(where, number));
    for (const char* text : JsonEdgeValues::texts)
        for (const char* where : textPlaces)
            expectRoadsAgree(place(where, text));
}

// A server that writes decimals at full scale: every number of the fixture written with
// 19, 20 and 30 significant digits reads as the fixture itself does, on every road.
TEST(MetaDataModel, NumbersWrittenWithManyDigitsReadAsTheFixture)
{
    const QByteArray fixture = fixtureBody();
    const std::optional<MetaDataModel> expected = qtRoad(fixture);
    ASSERT_TRUE(expected);
    // A number stands after a colon or in a list, and before a comma or a closing mark.
    static const QRegularExpression number(
        QStringLiteral(R"(([:\[,]\s*)(-?[0-9]+)(\.[0-9]+)?(?=\s*[,\]}]))"));
    for (const int digits : { 19, 20, 30 }) {
        // Match positions count QString characters, not UTF-8 bytes, so all the cutting below is
        // done on this string and the result is turned into bytes at the end.
        QString text = QString::fromUtf8(fixture);
        QString written;
        qsizetype from = 0;
        int rewritten = 0;
        // The pattern only looks ahead at the closing mark and does not consume it: in [1,2] the
        // comma after 1 is still there to open the match for 2.
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString whole = m.captured(2);
            QString fraction = m.captured(3).isEmpty() ? QStringLiteral(".") : m.captured(3);
            // Counts the digits without the sign and the point. 500.0 has 3 + 2 - 1 = 4, so for 19
            // digits it gets 15 more zeros; a plain 1 starts with "." as its fraction, counts 1
            // and gets 18.
            const qsizetype significant
                = whole.size() - (whole.startsWith(u'-') ? 1 : 0) + fraction.size() - 1;
            // At least one zero is added even to a number that is long enough already, because a
            // bare "1." is not valid JSON.
            fraction += QString(qMax<qsizetype>(1, digits - significant), u'0');
            written += QStringView(text).mid(from, m.capturedStart(2) - from) + whole + fraction;
            // The end of the fraction is -1 when the number had none, and the next piece then
            // starts after the whole part.
            from = m.capturedEnd(3) > 0 ? m.capturedEnd(3) : m.capturedEnd(2);
            ++rewritten;
        }
        written += QStringView(text).mid(from);
        // Guards the pattern: if it stopped matching, the body would be the fixture itself and the
        // comparisons below would pass without testing anything.
        ASSERT_GT(rewritten, 100);
        const QByteArray body = written.toUtf8();
        ASSERT_NE(body, fixture);
        expectRoadsAgree(body);
        const std::optional<MetaDataModel> road = decodeEnvelopeModel<MetaDataModel>(body);
        ASSERT_TRUE(road) << digits;
        // The added zeros change no value, so even ids and counts, now written like 1.000, must be
        // accepted as whole numbers and give the unedited fixture's record.
        EXPECT_EQ(road->toJson(), expected->toJson()) << digits;
    }
}
