/*
 * Registers the GET routes of the home screen: banners, a parcel request, city names and the
 * running ride. Banner texts and picture addresses are built per request from its headers, and
 * city names are read from the metadata fixture on each call. Only the parcel route uses the
 * shared state, adding a request there and reading the caller's account.
 */
#include "devserver/DevApi.h"
#include "devserver/DevFiles.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// The address of a file of the files route, on the host the request came to.
QString fileAddress(const DevCall& call, const QString& name)
{
    QString host = QString::fromUtf8(call.request.header("Host"));
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    return QStringLiteral("http://%1%2%3").arg(host, DevFiles::prefix, name);
}

QJsonArray metadataCities(DevApi& api)
{
    const std::optional<QByteArray> body = api.fixture(QStringLiteral("MetaData/GetAll"));
    // Without the fixture the city list is empty, not an error. JSON that fails to parse ends the
    // same way, because the Qt accessors return empty objects and arrays.
    if (!body)
        return {};
    const QJsonObject root = QJsonDocument::fromJson(*body).object();
    // The fixture may hold its content under "model" or directly at the root.
    const QJsonObject model = root.contains("model") ? root.value("model").toObject() : root;
    return model.value("cities").toArray();
}
} // namespace

void addHomeRoutes(DevApi& api)
{
    // The banners in the language the request asks for first, as the server words them.
    api.add("GET", "GetAllAdvertisments", [](DevCall& call) {
        // Only the start of the header counts: "AR-SA,en" picks Arabic, while "en,ar;q=0.5" or a
        // missing header picks English.
        const bool arabic
            = call.request.header("Accept-Language").trimmed().toLower().startsWith("ar");
        const auto words = [arabic](const char* english, const char* inArabic) {
            return arabic ? QString::fromUtf8(inArabic) : QString::fromUtf8(english);
        };
        // The rows differ in shape: the second has a blank URL and no expiry date, the third is
        // inactive and has no description or URL. A client has to cope with each of these.
        return DevApi::model(QJsonArray {
            QJsonObject {
                { "Id", 1 },
                { "Title", words("Ride across Riyadh", "تنقّل في الرياض") },
                { "Description",
                    words("Your captain is a tap away, day and night.",
                        "كابتنك على بُعد لمسة، ليلاً ونهاراً.") },
                { "Image", fileAddress(call, "ad-1.png") },
                { "URL", "https://tavro.example/rides" },
                { "IsActive", true },
                { "ExpirationDate", "2027-12-31T00:00:00" },
            },
            QJsonObject {
                { "Id", 2 },
                { "Title", words("Tourist trips", "رحلات سياحية") },
                { "Description",
                    words("Discover AlUla and Jeddah with local guides",
                        "اكتشف العلا وجدة مع مرشدين محليين") },
                { "Image", fileAddress(call, "ad-2.png") },
                { "URL", "  " },
                { "IsActive", true },
            },
            QJsonObject {
                { "Id", 3 },
                { "Title", words("Send a parcel", "أرسل طرداً") },
                { "Image", fileAddress(call, "ad-3.png") },
                { "IsActive", false },
            },
        });
    });
    api.add("GET", "AddRequestsToSendPackage", [&api](DevCall& call) {
        // The request is stored before the account is looked up, so it exists even when the user
        // is not found; the reply then just lacks the sender's name and phone.
        const qint64 id = api.devState().tripRequests.addParcelRequest(*call.userId);
        const std::optional<DevUser> user = api.devState().accounts.user(*call.userId);
        QJsonObject parcel {
            { "Id", id },
            { "UserId", *call.userId },
            { "SenderId", *call.userId },
            { "RequestsToSendPackageStatusId", 1 },
            { "CreationDate", "2026-01-01T09:00:00" },
        };
        if (user) {
            parcel.insert("SenderName", user->profile.value("Name"));
            parcel.insert("SenderPhone", user->phone);
        }
        return DevApi::model(parcel);
    });
    // The names of the metadata's cities, in its order.
    api.add("GET", "getCityNames", [&api](DevCall&) {
        QJsonArray names;
        // A city without a "Name" becomes a null entry, so positions in the answer still match
        // those in the metadata.
        for (const QJsonValue& city : metadataCities(api))
            names.append(city.toObject().value("Name"));
        return DevApi::model(names);
    });
    // No running ride unless a test scripts one; the open offer is the rides routes'.
    api.add("GET", "getCurrentStartedTripForPassenger",
        [](DevCall&) { return DevApi::model(QJsonValue::Null); });
}
