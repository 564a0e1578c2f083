#include "devserver/DevPlannerService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The planner page's trips belong to the user the app names, not to the browser session:
// a browser that lost its session cookie (a relaunch drops cookies without an expiry)
// finds the user's trips again.
namespace {

struct Browser {
    explicit Browser(DevPlannerService& planner)
        : planner(planner)
    {
    }
    DevPlannerService& planner;
    QByteArray cookie; // as the page set it, "name=value"

    DevReply send(const QByteArray& method, const QString& name, const QByteArray& phone = {},
        const QByteArray& body = {})
    {
        DevRequest request;
        request.method = method;
        request.path = "/__services/" + name;
        if (!phone.isNull()) {
            request.headers = { { "Authorization", "Api-Key abcd1234.key" },
                { "QUENDAL-FIRST-NAME", "Sara" }, { "QUENDAL-PHONE", phone } };
        }
        if (!cookie.isEmpty())
            request.headers.append({ "Cookie", "theme=dark; " + cookie });
        request.body = body;
        DevReply reply = *planner.answer(request, name);
        for (const auto& [header, value] : reply.headers) {
            if (header.compare("Set-Cookie", Qt::CaseInsensitive) == 0)
                cookie = value.left(value.indexOf(';'));
        }
        return reply;
    }
    QString trips(const QByteArray& phone)
    {
        return QString::fromUtf8(send("GET", "planner/trip", phone).body);
    }
    int ask(const QString& question)
    {
        return send("POST", "planner/ask", {},
            QJsonDocument(QJsonObject { { "question", question } }).toJson())
            .status;
    }
};

} // namespace

TEST(DevPlannerServiceTest, TripsFollowTheUserAcrossBrowserSessions)
{
    DevPlannerService planner;
    Browser phone { planner };
    ASSERT_EQ(phone.send("GET", "planner", "966501234567").status, 200);
    ASSERT_TRUE(phone.cookie.startsWith(QByteArray(DevPlannerService::cookieName + "=")));
    EXPECT_EQ(phone.ask(QStringLiteral("Three days in AlUla")), 200);
    EXPECT_TRUE(phone.trips({}).contains("Three days in AlUla")) << "the session's own link";

    // The relaunch: the session cookie is gone, the app's keyed load names Sara again.
    const QByteArray before = phone.cookie;
    phone.cookie.clear();
    EXPECT_TRUE(phone.trips("966501234567").contains("Three days in AlUla"));
    EXPECT_NE(phone.cookie, before) << "a new session opens";
    EXPECT_EQ(phone.ask(QStringLiteral("Jeddah by the sea")), 200);
    const QString both = phone.trips({});
    EXPECT_TRUE(both.contains("Three days in AlUla") && both.contains("Jeddah by the sea"));

    // Another user in that browser, with Sara's cookie still held, sees only his own.
    const QString other = phone.trips("966555000111");
    EXPECT_TRUE(other.contains("No trips planned yet.")) << other.toStdString();
    EXPECT_FALSE(other.contains("AlUla"));
    // Without a user a session keeps its trips to itself.
    Browser anonymous { planner };
    ASSERT_EQ(anonymous.send("GET", "planner", "").status, 200);
    EXPECT_EQ(anonymous.ask(QStringLiteral("Abha in summer")), 200);
    EXPECT_TRUE(anonymous.trips({}).contains("Abha in summer"));
    Browser second { planner };
    EXPECT_TRUE(second.trips("").contains("No trips planned yet."));

    // Neither a cookie nor a key: no session.
    Browser stranger { planner };
    EXPECT_EQ(stranger.send("GET", "planner/trip").status, 401);
    EXPECT_EQ(stranger.ask(QStringLiteral("Riyadh")), 401);
    EXPECT_EQ(planner.questions(),
        (QStringList { "Three days in AlUla", "Jeddah by the sea", "Abha in summer" }));
}
