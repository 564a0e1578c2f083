/*
 * Builds requests from route objects and compares them with literal expected values: URL, header
 * names and their order, timeout, cache mode and body. The fixture supplies the token and the
 * request key, so a test sets these first and only then calls makeRequest. Two helpers read the
 * finished HttpRequest as a plain list of pairs, while other checks look at the URLRequest before
 * that conversion. The last test exercises HeaderList by itself, without the fixture.
 */
#include "net/APIConstants.h"
#include "net/AuthenticationRoutes.h"
#include "net/ChatRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/TripRoutes.h"
#include "net/UserRoutes.h"
#include "platform/AppConfig.h"
#include "tests/net/NetTestSupport.h"

namespace {
// Keeps the order of the list and any repeated name, so comparing the result also checks the order
// in which headers go out.
QList<QByteArray> names(const HttpRequest& request)
{
    QList<QByteArray> list;
    for (const auto& header : request.headers)
        list << header.first;
    return list;
}

// Matches the name byte for byte, so case counts. A missing header gives a null QByteArray, which
// compares equal to an empty one; a test that expects an empty value must check for presence
// separately.
QByteArray header(const HttpRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return {};
}

// A POST route without headers of its own.
class BareRoute : public URLRequestBuilder {
public:
    // Takes the dictionary from the test, so that a value of the test's choice can be pushed
    // through the body encoding.
    explicit BareRoute(Parameters params)
        : params(std::move(params))
    {
    }
    QString path() const override { return QStringLiteral("x"); }
    HTTPMethod method() const override { return HTTPMethod::POST; }
    std::optional<Parameters> parameters() const override { return params; }
    HeaderList headers() const override { return {}; }
    Parameters params;
};
} // namespace

class RequestBuilder : public NetTest { };

TEST_F(RequestBuilder, OutgoingRequestKeepsUrlHeadersTimeoutAndCache)
{
    // The trailing slash must not be doubled: the URLs below have a single slash before api.
    setOrigin(QStringLiteral("http://127.0.0.1:8080/"));
    setToken(QStringLiteral("abc.def"));
    log->requestKey = QStringLiteral("0123456789abcdef0123456789abcdef");

    const HttpRequest get
        = TripRoutes::updateTripStatus(5, 3, 24.5, 46.0).makeRequest()->httpRequest();
    // The query is in ascending key order, not argument order, and the double 46.0 keeps its
    // decimal part.
    EXPECT_EQ(get.url,
        QByteArray("http://127.0.0.1:8080/api/"
                   "updateTripStatus?latitude=24.5&longitude=46.0&statusId=3&tripId=5"));
    EXPECT_EQ(names(get), (QList<QByteArray> { "tavro-key", "Authorization", "Content-Type" }));
    EXPECT_EQ(header(get, "Authorization"), QByteArray("Bearer abc.def"));
    EXPECT_EQ(header(get, "tavro-key"), QByteArray("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(get.timeoutMs, 20000);
    EXPECT_EQ(get.cacheLoad, HttpRequest::CacheLoad::alwaysNetwork);

    const HttpRequest post
        = UserRoutes::contactUs({ { QStringLiteral("Msg"), QStringLiteral("hi") } })
              .makeRequest()
              ->httpRequest();
    EXPECT_EQ(post.url, QByteArray("http://127.0.0.1:8080/api/ContactUs"));
    EXPECT_EQ(names(post), (QList<QByteArray> { "Content-Type", "tavro-key", "Authorization" }));
    EXPECT_EQ(post.timeoutMs, 60000);
    EXPECT_EQ(post.cacheLoad, HttpRequest::CacheLoad::preferNetwork);
}

TEST_F(RequestBuilder, HeaderValuesBeforeLoginAndBeforeTheFirstKey)
{
    setToken(std::nullopt);
    log->requestKey.clear();
    // Empty values still go out: Qt drops a header whose value is null.
    const HttpRequest request = UserRoutes::GetUserProfile().makeRequest()->httpRequest();
    ASSERT_TRUE(names(request).contains("Authorization"));
    EXPECT_EQ(header(request, "Authorization"), QByteArray("Bearer "));
    // header() returns an empty value for a missing header too, so presence is asserted first and
    // nullness is checked last.
    ASSERT_TRUE(names(request).contains("tavro-key"));
    EXPECT_TRUE(header(request, "tavro-key").isEmpty());
    EXPECT_FALSE(header(request, "tavro-key").isNull());

    // A token that is not UTF-8 counts as none.
    keychain->write({ QStringLiteral("Device_Id"), QStringLiteral("user_token"), "\xff\xfe", {} });
    EXPECT_EQ(UserRoutes::GetUserProfile().makeRequest()->headers.value("Authorization"),
        QByteArray("Bearer "));

    // A request built after login carries the new token and key.
    setToken(QStringLiteral("T2"));
    log->requestKey = QStringLiteral("ffffffffffffffffffffffffffffffff");
    const URLRequest after = *UserRoutes::GetUserProfile().makeRequest();
    EXPECT_EQ(after.headers.value("Authorization"), QByteArray("Bearer T2"));
    EXPECT_EQ(after.headers.value("tavro-key"), QByteArray("ffffffffffffffffffffffffffffffff"));
}

TEST_F(RequestBuilder, EachRequestCarriesTheTokenAndKeyOfItsMoment)
{
    // One value changing alone, then earlier values again.
    struct Moment {
        std::optional<QString> token;
        QString key;
        QByteArray authorization;
    };
    const QString k1(32, u'1');
    const QString k2(32, u'2');
    // Step two changes only the key, step three only the token, step four drops the token, and
    // step five returns to the first pair. A value remembered from an earlier build would show up
    // as a mismatch.
    const Moment moments[] = {
        { QStringLiteral("T1"), k1, "Bearer T1" },
        { QStringLiteral("T1"), k2, "Bearer T1" },
        { QStringLiteral("T2"), k2, "Bearer T2" },
        { std::nullopt, k2, "Bearer " },
        { QStringLiteral("T1"), k1, "Bearer T1" },
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.authorization.toStdString() + " " + moment.key.toStdString());
        setToken(moment.token);
        log->requestKey = moment.key;
        for (const URLRequest& request : { *UserRoutes::GetUserProfile().makeRequest(),
                 *TripRoutes::getDriverTripDetails(1).makeRequest() }) {
            EXPECT_EQ(request.headers.value("Authorization"), moment.authorization);
            EXPECT_EQ(request.headers.value("tavro-key"), moment.key.toUtf8());
        }
        EXPECT_EQ(MetaDataRoutes::metaData().makeRequest()->headers.value("tavro-key"),
            moment.key.toUtf8());
    }
}

TEST_F(RequestBuilder, SignInMetadataAndChatLeaveOutTheirHeaders)
{
    // With a token present, a missing Authorization header comes from the route and not from being
    // signed out.
    setToken(QStringLiteral("T"));
    EXPECT_FALSE(MetaDataRoutes::metaData().makeRequest()->headers.contains("Authorization"));
    EXPECT_FALSE(
        AuthenticationRoutes::Login("1", "2").makeRequest()->headers.contains("Authorization"));
    EXPECT_FALSE(ChatRoutes::sendMessage({}).makeRequest()->headers.contains("tavro-key"));
}

TEST_F(RequestBuilder, PostBodiesAndEncodingFailure)
{
    // An empty dictionary still gives a JSON body, {}, while a route without a dictionary gives no
    // body.
    EXPECT_EQ(*UserRoutes::contactUs({}).makeRequest()->body, QByteArray("{}"));
    EXPECT_FALSE(UserRoutes::uploadIdentityImage().makeRequest()->body);
    // GET parameters never reach a body, POST parameters never the URL.
    const URLRequest post = *TripRoutes::addRequestTaxInvoiceForPassenger(5).makeRequest();
    EXPECT_FALSE(post.url.contains('?'));
    EXPECT_EQ(*post.body, QByteArray(R"({"TripId":5})"));
    // A value that cannot be encoded gives no request at all, instead of one with an absent body.
    EXPECT_FALSE(BareRoute({ { QStringLiteral("d"), QVariant(QDate(2024, 1, 1)) } }).makeRequest());
    // With no Content-Type of its own a POST gets the JSON type.
    EXPECT_EQ(
        BareRoute({}).makeRequest()->headers.value("Content-Type"), QByteArray("application/json"));
}

TEST_F(RequestBuilder, BaseAddressesComeFromTheConfiguredOrigin)
{
    // The origin is driven through AppConfig in this test, not through setOrigin.
    NetHooks::install({});
    // The current configuration outlives this test, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the function, so a mismatch still reaches the
    // restore.
    const AppConfig previous = AppConfig::current();
    // A second origin in the same run: the same routes follow it.
    for (const QString& origin : { QStringLiteral("https://tavro.test"),
             QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("https://tavro.test") }) {
        SCOPED_TRACE(origin.toStdString());
        AppConfig config;
        config.set(AppConfig::apiOrigin, origin);
        AppConfig::setCurrent(config);
        EXPECT_EQ(APIConstants::apiBaseURL(), origin + QStringLiteral("/api"));
        EXPECT_EQ(APIConstants::metaDataURL(), origin + QStringLiteral("/api/MetaData/GetAll"));
        EXPECT_EQ(MetaDataRoutes::metaData().makeRequest()->url,
            (origin + QStringLiteral("/api/MetaData/GetAll")).toUtf8());
        EXPECT_EQ(UserRoutes::getAllRates(2).makeRequest()->url,
            (origin + QStringLiteral("/api/getAllRates?Page=2")).toUtf8());
    }
    AppConfig::setCurrent(previous);
}

TEST(HeaderList, ReplacesInPlaceAppendsAndRemoves)
{
    // Names match without regard to case. Setting "a" changes the value under "A" and keeps its
    // place and spelling, "C" is new and goes last, and nullopt for "b" removes "B", which leaves
    // A=3 and C=4.
    HeaderList list { { "A", "1" }, { "B", "2" } };
    list.set("a", QByteArray("3"));
    list.set("C", QByteArray("4"));
    list.set("b", std::nullopt);
    EXPECT_EQ(list.entries(), (HttpHeaders { { "A", "3" }, { "C", "4" } }));
}
