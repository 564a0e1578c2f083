/*
 * Checks how a coordinate becomes a line of address text, by way of Mapbox and by way of the
 * geocoder behind the helper. Captions are first tested on parsed JSON alone, then through
 * requests to the test server. Results come by callback in a later turn, and failures are
 * delivered as an absent value so that a caller still hears back. The exception is a caller whose
 * context object has gone, which hears nothing.
 */
#include "maps/core/ReverseGeocoding.h"
#include "app/Helper.h"
#include "maps/core/MapBoxAddress.h"
#include "tests/maps/MapServicesFixture.h"

#include <QJsonDocument>

namespace {

// The path puts longitude before latitude, the reverse of the (24.7, 46.0) order in which the
// function takes them.
const QString mapboxPath
    = QStringLiteral("/__services/mapbox/geocoding/v5/mapbox.places/46.0,24.7.json");

MapBoxModel model(const char* json)
{
    return MapBoxModel::map(QJsonDocument::fromJson(json).object());
}

TEST(MapBoxCaption, CaptionTable)
{
    struct Case {
        const char* name;
        const char* reply;
        // No value means there was no feature to describe, which differs from a feature whose
        // parts are missing.
        std::optional<QString> caption;
    };
    // A caption is the feature's text, a comma and space, then the chosen context texts joined
    // with the Arabic comma U+060C. In the first case "N" is left out because neighborhood is not
    // a wanted word, which gives "T", then "P" and "C". In the third, "place.5" is the first match
    // for place and has no text, so "Q" is never tried and only "L" follows. In the fourth, one id
    // holds both "region" and "place", so "R" appears twice.
    const QList<Case> cases {
        { "text, place and country",
            R"({"features":[{"text_ar":"T","context":[{"id":"neighborhood.1","text_ar":"N"},
               {"id":"place.2","text_ar":"P"},{"id":"country.3","text_ar":"C"}]}]})",
            QStringLiteral("T, P\u060C C") },
        { "nothing but the separator", R"({"features":[{}]})", QStringLiteral(", ") },
        { "the first id match wins even without text_ar",
            R"({"features":[{"text_ar":"T","context":[{"id":"place.5"},{"id":"place.6","text_ar":"Q"},
               {"text_ar":"no id"},{"id":"locality.7","text_ar":"L"}]}]})",
            QStringLiteral("T, L") },
        { "one entry serves every word it holds",
            R"({"features":[{"text_ar":"T","context":[{"id":"region.place.1","text_ar":"R"}]}]})",
            QStringLiteral("T, R\u060C R") },
        { "a mistyped text is absent",
            R"({"features":[{"text_ar":5,"context":[{"id":"place.1","text_ar":"P"}]}]})",
            QStringLiteral(", P") },
        { "empty features", R"({"features":[]})", std::nullopt },
        { "no features", R"({"type":"FeatureCollection"})", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model(c.reply).caption(), c.caption);
    }
    EXPECT_EQ(MapBoxAddress(std::nullopt).joinedText(), QString());
}

struct ReverseGeocodingTest : MapServicesFixture {
    // The caption, "none", or "" while nothing has been delivered.
    QString caption(bool expectDelivery = true)
    {
        QString out;
        bool delivered = false;
        // Naming the std::function type selects the caption overload; a second overload delivers
        // the whole model.
        reverseGeocodeWithMapBox(24.7, 46.0,
            std::function<void(const std::optional<QString>&)>(
                [&](const std::optional<QString>& c) {
                    delivered = true;
                    out = c.value_or(QStringLiteral("none"));
                }));
        // Checked before the event loop runs again, so a failure known at once must still be
        // reported later and not from inside the call.
        EXPECT_FALSE(delivered) << "never in the same turn";
        // The callback writes to local variables of this function, so the wait must come before
        // the return.
        EXPECT_TRUE(server.waitIdle());
        EXPECT_EQ(delivered, expectDelivery);
        return out;
    }
};

TEST_F(ReverseGeocodingTest, TheExactRequestAndTheSampleDistricts)
{
    // The nearest sample district of that point.
    EXPECT_EQ(caption(), QStringLiteral("النخيل, الرياض، منطقة الرياض، المملكة العربية السعودية"));
    const QList<DevRequest> sent = server.requestsTo(mapboxPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].query, "access_token=mapbox-test-key&language=ar&limit=1");
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    // The app's own key header must not be sent along to the outside map service.
    EXPECT_TRUE(sent[0].header("tavro-key").isEmpty());
}

TEST_F(ReverseGeocodingTest, EveryFailureGivesNoCaption)
{
    // The first and last replies have status 200: one lists no features and the other is not JSON.
    // Success of the request alone does not give a caption.
    for (const DevReply& reply :
        { DevReply { 200, R"({"features":[]})" }, DevReply { 404, R"({"message":"Not Found"})" },
            DevReply { 401, "{}" }, DevReply { 200, "not json" } }) {
        SCOPED_TRACE(reply.status);
        server.scriptNext(mapboxPath, reply);
        EXPECT_EQ(caption(), QStringLiteral("none"));
    }
    // The 401 above came from the map service, so it must not count as the end of the user's
    // session.
    EXPECT_EQ(sessionTimeouts, 0);
    // Forgets the four requests made in the loop, so the last check sees only what the final call
    // sends.
    server.clearRequests();
    set(AppConfig::mapboxKey, QString());
    EXPECT_EQ(caption(), QStringLiteral("none"));
    EXPECT_TRUE(server.requestsTo(mapboxPath).isEmpty());
}

TEST_F(ReverseGeocodingTest, TheModelOverloadAndAGoneContext)
{
    std::optional<MapBoxModel> reply;
    reverseGeocodeWithMapBox(24.7, 46.0,
        std::function<void(const std::optional<MapBoxModel>&)>(
            [&](const std::optional<MapBoxModel>& m) { reply = m; }));
    ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->features && !reply->features->isEmpty());
    // The context text holds city, region and country, without the district name that begins the
    // caption.
    EXPECT_EQ(reply->features->constFirst().contextText(),
        QStringLiteral("الرياض، منطقة الرياض، المملكة العربية السعودية"));

    // Declared outside the block because the callback refers to it and the context object is
    // destroyed first.
    int calls = 0;
    {
        QObject context;
        reverseGeocodeWithMapBox(24.7, 46.0,
            std::function<void(const std::optional<QString>&)>(
                [&](const std::optional<QString>&) { ++calls; }),
            &context);
    }
    // The context is gone by now. Waiting until the server is idle gives a late reply the chance
    // to arrive, so that a count of 0 proves it was dropped.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(calls, 0);
}

TEST_F(ReverseGeocodingTest, HelperReverseGeocodeJoinsTheAddressLines)
{
    struct Case {
        // No value means nothing is scripted and the server's own sample answer is used.
        std::optional<DevReply> reply;
        QString expected;
    };
    // Text and placemark are separate results. A placemark whose address lines are missing, or are
    // a string where a list belongs, still arrives, with blank text. With no placemark or a failed
    // request both are absent.
    const QList<Case> cases {
        { std::nullopt,
            QStringLiteral("text 'العليا, الرياض, المملكة العربية السعودية' placemark") },
        { DevReply { 200, R"({"placemarks":[{"Name":"x"}]})" },
            QStringLiteral("text '' placemark") },
        { DevReply { 200, R"({"placemarks":[{"FormattedAddressLines":"one line"}]})" },
            QStringLiteral("text '' placemark") },
        { DevReply { 200, R"({"placemarks":[]})" }, QStringLiteral("none none") },
        { DevReply { 500, "{}" }, QStringLiteral("none none") },
    };
    Geocoder geocoder;
    for (const Case& c : cases) {
        if (c.reply)
            server.scriptNext(QStringLiteral("/__services/geocoding/reverse"), *c.reply);
        QString heard;
        Helper::reverseGeocode(geocoder, Location(24.695, 46.685), QStringLiteral("ar"),
            [&](const std::optional<QString>& text, const std::optional<Placemark>& placemark) {
                // Delivery makes this non-empty in each case, since it starts with either "text"
                // or "none". The wait below relies on that.
                heard = (text ? QStringLiteral("text '%1'").arg(*text) : QStringLiteral("none"))
                    + (placemark ? QStringLiteral(" placemark") : QStringLiteral(" none"));
            });
        ASSERT_TRUE(waitFor([&] { return !heard.isEmpty(); }));
        EXPECT_EQ(heard, c.expected);
    }
    const QList<DevRequest> sent
        = server.requestsTo(QStringLiteral("/__services/geocoding/reverse"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent[0].query, "lat=24.695&lng=46.685&locale=ar");
}

} // namespace
