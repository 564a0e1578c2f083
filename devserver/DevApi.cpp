/*
 * Answers the requests of the development server. The constructor fills a table of handlers, its
 * own and those of the route groups, which receive this object to register themselves. answer()
 * then takes a request through the token, the access check, the handler table and finally the
 * fixture files, ending in a 404. Handlers share one DevState, held by reference, so it must
 * outlive this object.
 */
#include "devserver/DevApi.h"

#include "devserver/DevRoutes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

DevApi::DevApi(DevState& state)
    : state(state)
{
    addAccountRoutes();
    addAuthRoutes(*this);
    addMapsRoutes(*this);
    addWalletRoutes(*this);
    addCarsRoutes(*this);
    addChatRoutes(*this);
    addHomeRoutes(*this);
    addTripsRoutes(*this);
    addPrebookRoutes(*this);
    addCarpoolRoutes(*this);
    addRidesRoutes(*this);
    addCaptainRoutes(*this);
    addTourismRoutes(*this);
    addProfileRoutes(*this);
}

bool DevApi::isPublicRoute(const QString& route)
{
    // VerifyDeeplinkCode signs a logged-out user in with the link's code, so it cannot ask
    // for a bearer token either.
    static const QSet<QString> open {
        "Users/Login",
        "Users/Register",
        "Users/Verify",
        "forgetPassword",
        "verifyOtpAndResetPassword",
        "ResendPhoneVerification",
        "VerifyDeeplinkCode",
        // Route addresses inside trip records are fetched with the request key only.
        "route",
        "getFAQs",
        "getBanks",
        "getTermAndConditions",
        "AboutApplication",
        "getCarMetaData",
        "GetAirportsAndZoones",
        "getTutorials",
        "GetCities",
        "MetaData/GetAll",
        "getCityNames",
    };
    // The whole route is compared, letter case included: "Users/Login" is open, while
    // "users/Login" would need a token.
    return open.contains(route);
}

// The success envelope. A null model is allowed and still counts as success, which
// VerifyDeeplinkCode uses for a link without a code.
DevReply DevApi::model(const QJsonValue& model, int status)
{
    const QJsonObject envelope {
        { "model", model },
        { "metas", QJsonObject { { "result", "success" }, { "message", "" } } },
    };
    return DevReply { .status = status,
        .body = QJsonDocument(envelope).toJson(QJsonDocument::Compact) };
}

DevReply DevApi::error(int status, int code, const QString& message)
{
    // The code appears under both "Code" and "result" and is independent of the HTTP status: a bad
    // device token gives status 400 with code 48.
    const QJsonObject envelope {
        { "model", QJsonValue::Null },
        { "errors", QJsonObject { { "message", message }, { "Code", code }, { "result", code } } },
    };
    return DevReply { .status = status,
        .body = QJsonDocument(envelope).toJson(QJsonDocument::Compact) };
}

std::optional<QByteArray> DevApi::fixture(const QString& name) const
{
    // Names come from request paths: letters, digits and a few marks only, so that no
    // path can leave the fixtures folder.
    static const QRegularExpression safe(
        QStringLiteral("^[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*(\\.[A-Za-z0-9_-]+)?$"));
    // With no fixtures folder set there is nothing to serve. The pattern takes names such as
    // "Trips/List" and allows one dot, in the last part; ".json" is appended afterwards.
    if (fixtures.isEmpty() || !safe.match(name).hasMatch())
        return std::nullopt;
    QFile file(QDir(fixtures).filePath(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void DevApi::add(const QByteArray& method, const QString& route, Handler handler)
{
    // One method is stored beside the handler, and answer() turns a request by any other method
    // into a 405.
    handlers.insert(route, { method, std::move(handler) });
}

DevReply DevApi::answer(const DevRequest& request, const QString& route)
{
    DevCall call { request, QUrlQuery(QString::fromUtf8(request.query)), {}, std::nullopt, {} };
    const QByteArray authorization = request.header("Authorization");
    if (authorization.startsWith("Bearer ")) {
        // 7 is the length of "Bearer " with its space. An unknown token leaves userId empty but
        // does not end the request, so an open route still answers.
        call.accessToken = QString::fromUtf8(authorization.mid(7).trimmed());
        call.userId = state.accounts.userForToken(call.accessToken);
    }
    // Comes before the route lookup, so without a valid token an unknown route gives 401, not 404.
    // Handlers of closed routes rely on this check when they dereference userId.
    if (!isPublicRoute(route) && !call.userId)
        return error(401, 401, QStringLiteral("Authorization has been denied for this request."));

    if (const auto it = handlers.find(route); it != handlers.end()) {
        if (request.method != it->first)
            return error(405, 405, QStringLiteral("The requested method is not supported."));
        // A body that is empty, malformed or not an object becomes an empty object, so handlers
        // see missing keys rather than a parse error.
        call.body = QJsonDocument::fromJson(request.body).object();
        return it->second(call);
    }
    // Reached when no handler has the route, so a handler takes precedence over a fixture of the
    // same name. The file is sent as it stands, without an added envelope, and for any method.
    if (const std::optional<QByteArray> body = fixture(route))
        return DevReply { .status = 200, .body = *body };
    return error(404, 404, QStringLiteral("No route matches the request."));
}

void DevApi::addAccountRoutes()
{
    add("GET", "Users/GetUserProfile", [this](DevCall& call) {
        // userId is used unchecked because answer() has already refused callers without one;
        // listing this route in isPublicRoute() would break that.
        return model(state.accounts.userJson(*call.userId, call.accessToken));
    });
    add("POST", "users/AddToken", [this](DevCall& call) {
        const QJsonValue token = call.body.value("Token");
        if (!token.isString() || token.toString().isEmpty())
            return error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        state.notifications.addDeviceToken(*call.userId, token.toString());
        return model(QJsonObject {
            { "Id",
                int(state.notifications.deviceTokens(*call.userId).indexOf(token.toString())) + 1 },
            { "UserId", *call.userId },
            { "OS", call.body.value("OS").toString("ios") },
            { "Token", token },
        });
    });
    add("GET", "VerifyDeeplinkCode", [this](DevCall& call) {
        const QString code = call.query.queryItemValue("DeeplinkCode", QUrl::FullyDecoded);
        const QString requestId = call.query.queryItemValue("RequestId", QUrl::FullyDecoded);
        if (code.isEmpty() && requestId.isEmpty())
            return model(QJsonValue::Null); // a create-trip link carries no code
        // Text that is not a number converts to 0, as does an empty value, so a link with one part
        // missing is still looked up and normally ends in the error below.
        const std::optional<int> userId
            = state.accounts.deepLinkUser(requestId.toLongLong(), code.toLongLong());
        if (!userId)
            return error(400, 6, QStringLiteral("Invalid verfication code."));
        // Each successful call issues another token, and earlier ones stay valid.
        return model(state.accounts.userJson(*userId, state.accounts.issueToken(*userId)));
    });
}
