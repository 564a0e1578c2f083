/*
 * Serves the onboarding pages and what belongs to a user's account: session, profile, photo,
 * preferences, notifications and contact messages. Handlers that edit the account copy the DevUser
 * out of state.accounts, change its profile JSON and write it back with addUser; until then the
 * stored record is untouched. Body checks come before that write, so a refused request changes
 * nothing. The profile, photo and preference edits answer with the updated user as JSON.
 */
#include "devserver/DevApi.h"
#include "devserver/DevFiles.h"
#include "devserver/DevRoutes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

namespace {
// The user record's key of each preference the app sends; the parcels flag is stored
// under the record's own name.
const QList<QPair<QString, QString>>& preferenceKeys()
{
    // Each pair holds the key in the request first and the key in the record second; they differ
    // only for "DeliverPost", stored as "HaveDeliverPost". The list is built on the first call and
    // then shared.
    static const QList<QPair<QString, QString>> keys {
        { "LikePets", "LikePets" },
        { "LikeSmoking", "LikeSmoking" },
        { "LikeMusic", "LikeMusic" },
        { "HaveChargeMobile", "HaveChargeMobile" },
        { "HaveAirCondition", "HaveAirCondition" },
        { "LikeSpeaking", "LikeSpeaking" },
        { "DeliverPost", "HaveDeliverPost" },
        { "HaveWifi", "HaveWifi" },
    };
    return keys;
}
} // namespace

void addProfileRoutes(DevApi& api)
{
    DevState& state = api.devState();

    // The onboarding pages, their pictures on the host the request came to.
    api.add("GET", "getTutorials", [](DevCall& call) {
        QString host = QString::fromUtf8(call.request.header("Host"));
        if (host.isEmpty())
            host = QStringLiteral("127.0.0.1");
        const auto picture = [&host](const char* name) {
            return QStringLiteral("http://%1%2tutorials/%3.svg")
                .arg(host, DevFiles::prefix, QLatin1String(name));
        };
        // Each page carries both languages, with the Arabic text under the keys ending in LT, so
        // the request's language header plays no part here.
        const QJsonArray pages {
            QJsonObject { { "Id", 1 }, { "Image", picture("ride") }, { "Name", "Rides in a tap" },
                { "NameLT", "مشوارك بلمسة" },
                { "Description", "Pick your destination and a nearby captain is on the way." },
                { "DescriptionLT", "اختر وجهتك وسيصلك أقرب كابتن في دقائق." } },
            QJsonObject { { "Id", 2 }, { "Image", picture("share") }, { "Name", "Share the road" },
                { "NameLT", "شارك الطريق" },
                { "Description", "Book a seat on a carpool between cities and split the cost." },
                { "DescriptionLT", "احجز مقعدًا في رحلة مشاركة بين المدن ووفّر في التكلفة." } },
            QJsonObject { { "Id", 3 }, { "Image", picture("wallet") }, { "Name", "Pay your way" },
                { "NameLT", "ادفع بطريقتك" },
                { "Description", "Cash or your Tavro wallet, with every amount in SAR." },
                { "DescriptionLT", "نقدًا أو من محفظة تافرو، وكل المبالغ بالريال السعودي." } },
        };
        return DevApi::model(pages);
    });

    api.add("GET", "Logout", [&state](DevCall& call) {
        // Only the token of this session stops working.
        state.accounts.revokeToken(call.accessToken);
        return DevApi::model(true);
    });
    api.add("GET", "DeleteAccount", [&state](DevCall& call) {
        std::optional<DevUser> user = state.accounts.user(*call.userId);
        if (!user)
            return DevApi::model(false);
        // The account is marked, not removed: the record stays with its other data. The mark is
        // saved first, then the tokens are revoked by user id, where Logout revokes only the one
        // it was called with.
        user->profile.insert(QStringLiteral("IsDeleted"), true);
        state.accounts.addUser(*user);
        state.accounts.revokeTokens(user->id);
        return DevApi::model(true);
    });
    api.add("POST", "updateProfile", [&state](DevCall& call) {
        const QJsonObject& body = call.body;
        // An absent key has no type and fails these tests, so the first five keys are required.
        // PhoneKey and DateOfBirth may be left out but must be text when sent.
        const bool typesOk = body.value("Name").isString() && body.value("Email").isString()
            && body.value("PhoneNumber").isString() && body.value("CityId").isDouble()
            && body.value("Gender").isBool()
            && (!body.contains("PhoneKey") || body.value("PhoneKey").isString())
            && (!body.contains("DateOfBirth") || body.value("DateOfBirth").isString());
        if (!typesOk)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        static const QRegularExpression mail(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[A-Za-z]{2,}$"));
        if (!mail.match(body.value("Email").toString()).hasMatch())
            return DevApi::error(400, 13, QStringLiteral("Invalid e-mail"));
        // toInt gives 0 for a number with a fraction, so 2.5 fails the range test below just as 0
        // does.
        const int city = body.value("CityId").toInt();
        if (city < 1 || city > 3) // the cities of the sample list
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        std::optional<DevUser> user = state.accounts.user(*call.userId);
        if (!user)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Only these keys are copied, so a request cannot set others such as "IsDeleted". An
        // absent PhoneKey keeps its stored value.
        for (const char* key : { "Name", "Email", "PhoneKey", "PhoneNumber", "CityId", "Gender" }) {
            if (body.contains(QLatin1String(key)))
                user->profile.insert(QLatin1String(key), body.value(QLatin1String(key)));
        }
        // The request carries the date alone and the record a date with time: "1990-05-01" is
        // stored as "1990-05-01T00:00:00".
        if (body.contains("DateOfBirth"))
            user->profile.insert(QStringLiteral("DateOfBirth"),
                QString(body.value("DateOfBirth").toString() + QStringLiteral("T00:00:00")));
        state.accounts.addUser(*user);
        return DevApi::model(state.accounts.userJson(user->id, call.accessToken));
    });
    api.add("POST", "changeUserPhoto", [&state](DevCall& call) {
        const QJsonValue photo = call.body.value("ProfilePhoto");
        // The app breaks its Base64 into lines of 64 characters.
        QByteArray text = photo.toString().toLatin1();
        // The line breaks must go before decoding, because with the abort option a character
        // outside the alphabet makes the whole decoding fail.
        text.replace("\r\n", "");
        // A failed decoding gives an empty array, which the PNG test then turns away.
        const QByteArray bytes
            = QByteArray::fromBase64(text, QByteArray::AbortOnBase64DecodingErrors);
        // A PNG: its signature, then the header chunk (no image library on this server).
        const bool png = bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) && bytes.size() > 24
            && bytes.mid(12, 4) == "IHDR";
        // A value that is not a string was read as empty text above, so it can be refused here
        // together with bad images. The PNG test finds "IHDR" at offset 12 because the 8 signature
        // bytes and a 4-byte chunk length come before it.
        if (!photo.isString() || !png)
            return DevApi::error(400, 12, QStringLiteral("Invalid image"));
        std::optional<DevUser> user = state.accounts.user(*call.userId);
        if (!user)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // The upload is stored first because the name it returns becomes part of the photo's
        // address. That address also keeps the host of this request.
        const QString name = state.inbox.addUpload(QStringLiteral("profile"), bytes);
        const QByteArray host = call.request.header("Host");
        user->profile.insert(QStringLiteral("ProfilePhoto"),
            QStringLiteral("http://%1/files/%2").arg(QString::fromLatin1(host), name));
        state.accounts.addUser(*user);
        return DevApi::model(state.accounts.userJson(user->id, call.accessToken));
    });
    api.add("GET", "GetAllNotification", [&state](DevCall& call) {
        // What was pushed to the user, newest first, then (for user 1) 42 sample
        // notifications; in pages of 30.
        const int page = call.query.queryItemValue(QStringLiteral("Page")).toInt();
        // Without a user id this asks for user 0, and the comparison with 1 below is false for an
        // empty optional, so no samples are added.
        const QList<QJsonObject> kept = state.notifications.of(call.userId.value_or(0));
        const int keptCount = int(kept.size());
        const int sampleCount = call.userId == 1 ? 42 : 0;
        QJsonArray list;
        // The index runs over pushed and sample rows as one list. With 5 pushed rows, page 1
        // covers positions 30 to 46, which are samples 25 to 41 with Ids 17 down to 1. A page past
        // the end gives an empty list.
        for (int at = page * 30; at < qMin(keptCount + sampleCount, page * 30 + 30); ++at) {
            if (at < keptCount) {
                list.append(kept.at(at));
                continue;
            }
            const QDateTime newest(QDate(2024, 3, 5), QTime(14, 7), QTimeZone::utc());
            const int i = at - keptCount;
            // Types repeat in the order 5, 7, 1. Sample 0 has type 5 and Id 42; sample 2 has type
            // 1 and Id 40, and so no TripId.
            const int type = i % 3 == 0 ? 5 : (i % 3 == 1 ? 7 : 1);
            QJsonObject row;
            row.insert("Id", 42 - i);
            row.insert("NotificationType", type);
            row.insert("ReceiverId", 1);
            // Each sample is one hour older than the one before, so sample 15 falls on the
            // previous day at 2024-03-04T23:07:00. The fraction added below is the same for each
            // row.
            const QString created
                = newest.addSecs(-3600 * i).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            row.insert("CreationDate", QString(created + QStringLiteral(".123")));
            row.insert("Message", QStringLiteral("Your trip 1001 was updated (%1)").arg(42 - i));
            row.insert("MessageLT", QStringLiteral("تم تحديث رحلتك 1001 (%1)").arg(42 - i));
            if (type != 1)
                row.insert("TripId", 1001);
            list.append(row);
        }
        return DevApi::model(list);
    });
    api.add("POST", "ContactUs", [&state](DevCall& call) {
        // All four keys must be text before anything is stored; the body is then handed over
        // whole, including keys not tested here.
        for (const char* key : { "UserPhoneNumber", "UserName", "UserEmail", "Message" }) {
            if (!call.body.value(QLatin1String(key)).isString())
                return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        }
        return DevApi::model(state.inbox.addContactMessage(*call.userId, call.body));
    });
    api.add("POST", "EditPreferences", [&state](DevCall& call) {
        std::optional<DevUser> user = state.accounts.user(*call.userId);
        if (!user)
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        // Checks each key before the second loop writes any. A missing key is not a bool either,
        // so the app has to send all eight preferences each time, even to change one.
        for (const auto& [sent, stored] : preferenceKeys()) {
            if (!call.body.value(sent).isBool())
                return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        }
        for (const auto& [sent, stored] : preferenceKeys())
            user->profile.insert(stored, call.body.value(sent).toBool());
        state.accounts.addUser(*user);
        return DevApi::model(state.accounts.userJson(user->id, call.accessToken));
    });
}
