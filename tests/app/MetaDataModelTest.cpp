#include "app/core/MetaDataModel.h"
#include "net/ReplyHandling.h"

#include "../support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
QJsonObject fixtureModel()
{
    const QByteArray bytes = TestEnvironment::fixture(
        TestEnvironment::sourceDir() + QStringLiteral("/devserver/fixtures/MetaData/GetAll.json"));
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("model")).toObject();
}

QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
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
    EXPECT_EQ(encoded, source);
    EXPECT_EQ(MetaDataModel::fromJson(encoded)->toJson(), encoded);
}

// A present value of the wrong JSON type anywhere in the record fails all of it; absent
// and null members are not failures.
TEST(MetaDataModel, WrongTypesFailTheWholeRecordAbsentAndNullDoNot)
{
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
    EXPECT_FALSE(MetaDataModel::fromJson(QJsonValue(QJsonArray())));
    EXPECT_FALSE(MetaDataModel::fromJson(QJsonValue(QStringLiteral("x"))));
}

// Whole reply bodies on the reply road, as the splash screen receives them: which ones
// give a record, which a success without one and which a failure. Faster decoding must
// accept and refuse exactly these.
TEST(MetaDataModel, ReplyBodiesGiveARecordOrNoneExactlyAsBefore)
{
    enum Outcome { record, none, fails };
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
        reply.status = 200;
        reply.body = c.body;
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
    auto a = CityModel::fromJson(parse(R"({"Id":4,"Name":"Madinah","isChecked":true})"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isChecked);
    EXPECT_FALSE(a->toJson().contains(QStringLiteral("isChecked")));
    CityModel b = *a;
    EXPECT_EQ(*a, b);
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
    EXPECT_EQ(englishOnly->localizedPostDeliveryMessage(Qt::RightToLeft), QString());
    EXPECT_EQ(
        englishOnly->localizedPostDeliveryMessage(Qt::LeftToRight), QStringLiteral("English"));
}

// The splash's road reads the reply with the fast parser; whatever body it meets, the
// outcome must be the one the QJsonDocument reading gives.
TEST(MetaDataModel, FastRoadDecodesEveryBodyAsTheQtRoadDoes)
{
    const QByteArray fixture = TestEnvironment::fixture(
        TestEnvironment::sourceDir() + QStringLiteral("/devserver/fixtures/MetaData/GetAll.json"));
    auto edited = [&](const char* from, const char* to) {
        QByteArray body = fixture;
        EXPECT_TRUE(body.contains(from)) << from;
        return body.replace(from, to);
    };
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
    };
    for (const auto& c : cases) {
        const std::optional<MetaDataModel> fast = decodeEnvelopeModel<MetaDataModel>(c.body);
        // The Qt road: QJsonDocument, then the records' Qt reading.
        std::optional<MetaDataModel> qt;
        if (const auto json = ReplyHandling::parseJson(c.body)) {
            const QJsonObject object = json->toObject();
            if (object.contains(QStringLiteral("model"))) {
                const QJsonValue model = object.value(QStringLiteral("model"));
                qt = model.isNull() ? std::nullopt : MetaDataModel::fromJson(model);
            } else if (const auto envelope = GenericModelCodable<MetaDataModel>::fromJson(*json)) {
                qt = envelope->model;
            }
        }
        EXPECT_EQ(fast.has_value(), c.decodes) << c.name;
        ASSERT_EQ(fast.has_value(), qt.has_value()) << c.name;
        if (fast)
            EXPECT_EQ(fast->toJson(), qt->toJson()) << c.name;
    }
}
