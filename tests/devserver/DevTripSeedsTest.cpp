// The sample trips of the local server: every one its lists show opens its details,
// and their dates follow the server's "today" and the marketplace's Riyadh days.
#include "devserver/DevCarpoolSearch.h"
#include "devserver/DevServer.h"
#include "tests/devserver/DevTestClient.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class DevTripSeedsTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without a server. GoogleTest builds a
    // new fixture for each test, so a day set or trips seeded on this server do not reach the next
    // test.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    HeaderList as(int userId)
    {
        return { { "Authorization",
            "Bearer " + server.state().accounts.issueToken(userId).toUtf8() } };
    }
    // Every row of a paged list route, all pages.
    QList<QJsonObject> rows(const QString& route, const HeaderList& who)
    {
        QList<QJsonObject> all;
        // The tourism routes already carry ?IsCurrent=, so their page number is joined with &, the
        // other routes' with ?.
        const QString joiner = route.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?");
        // Pages count from 0 and the first empty one ends the walk, as does an error reply without
        // a model list. The limit of ten stops a route that never gives an empty page; rows beyond
        // the tenth page would go unseen.
        for (int page = 0; page < 10; ++page) {
            const HttpResult reply = httpRequest("GET",
                server.origin() + "/api/" + route + joiner + "Page=" + QString::number(page), who);
            EXPECT_EQ(reply.status, 200) << route.toStdString();
            const QJsonArray list = reply.at("model").toArray();
            if (list.isEmpty())
                break;
            for (const QJsonValue& row : list)
                all << row.toObject();
        }
        return all;
    }
    DevServer server;
};

} // namespace

TEST_F(DevTripSeedsTest, EveryListedTripOpensItsDetails)
{
    // User 1 asks as passenger and user 2 as driver, each list being paired with the details route
    // of the same side. The token that read a list also opens its trips.
    const struct {
        int user;
        const char* list;
        const char* details;
    } lists[] = {
        { 1, "getPassengerCurrentRides", "getTripDetailsForPassenger" },
        { 1, "getPassengerPreviousRides", "getTripDetailsForPassenger" },
        { 1, "GetCurrentPrebookingTrips", "getTripDetailsForPassenger" },
        { 1, "GetPreviousPrebookingTrips", "getTripDetailsForPassenger" },
        { 2, "getDriverCurrentTrip", "getDriverTripDetails" },
        { 2, "getDriverPreviousTrip", "getDriverTripDetails" },
        { 2, "getTourismReservationForDriver?IsCurrent=true", "getDriverTripDetails" },
        { 2, "getTourismReservationForDriver?IsCurrent=false", "getDriverTripDetails" },
    };
    int opened = 0;
    for (const auto& list : lists) {
        const HeaderList who = as(list.user);
        for (const QJsonObject& row : rows(QString::fromLatin1(list.list), who)) {
            const qint64 id = row.value("TripId").toInteger();
            SCOPED_TRACE(std::string(list.list) + " " + std::to_string(id));
            const HttpResult details = httpRequest("GET",
                server.origin() + "/api/" + list.details + "?tripId=" + QString::number(id), who);
            // Stops at the first trip that does not open, with the trace naming its list and id.
            // Comparing the id afterwards catches a reply that describes a different trip.
            ASSERT_EQ(details.status, 200);
            EXPECT_EQ(details.at("model.TripId").toInteger(), id);
            ++opened;
        }
    }
    // Empty lists would otherwise pass, since the loop body would never run. Rows are counted, not
    // distinct trips, so a trip in two lists counts twice.
    EXPECT_GT(opened, 80); // the history included
}

TEST_F(DevTripSeedsTest, SampleDatesFollowTheServersToday)
{
    const HeaderList sara = as(1);
    // Both days are set on the same server, so the second round holds only if the sample trips
    // move again when the day changes.
    for (const QDate& today : { QDate(2024, 3, 7), QDate(2031, 6, 1) }) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        server.state().setToday(today);
        EXPECT_EQ(server.state().today(), today);
        const QDateTime midnight(today, QTime(0, 0), Qt::UTC);
        const auto start = [](const QJsonObject& row) {
            return QDateTime::fromString(row.value("StartDate").toString().left(19), Qt::ISODate);
        };
        const QList<QJsonObject> current = rows("getPassengerCurrentRides", sara);
        const QList<QJsonObject> previous = rows("getPassengerPreviousRides", sara);
        // Both lists must hold rows, or the loops below would check nothing. Midnight is the
        // boundary: a start exactly on it counts as current.
        ASSERT_FALSE(current.isEmpty());
        ASSERT_GT(previous.size(), 40);
        for (const QJsonObject& row : current)
            EXPECT_GE(start(row), midnight) << row.value("TripId").toInteger();
        for (const QJsonObject& row : previous)
            EXPECT_LT(start(row), midnight) << row.value("TripId").toInteger();
    }
}

TEST_F(DevTripSeedsTest, StartTimesAreCheckedAgainstTheServersDay)
{
    // A request's start must not be in the past of the server's day, whatever the wall
    // clock says: tests pin that day and keep their dates.
    const HeaderList sara = as(1);
    server.state().setToday(QDate(2024, 3, 7));
    // Posts a full booking in which only the start varies, sent as the end too, so the two replies
    // can differ by date alone.
    const auto prebook = [&](const QString& start) {
        const QJsonObject body { { "FromCaption", "Olaya" }, { "ToCaption", "Malqa" },
            { "StartDateTime", start }, { "EndDateTime", start }, { "FromLatitude", 24.69 },
            { "FromLongitude", 46.68 }, { "ToLatitude", 24.8 }, { "ToLongitude", 46.6 },
            { "ExpectedDistance", 12.5 }, { "ExpectedCost", 300.0 }, { "RealCost", 300.0 },
            { "RealCostWithoutCommission", 270.0 }, { "CarCategoryId", 1 },
            { "SystemSettingId", 1 }, { "PaymentType", true } };
        return httpRequest("POST", server.origin() + "/api/AddPrebookingTrip",
            sara + HeaderList { { "Content-Type", "application/json" } },
            QJsonDocument(body).toJson());
    };
    const HttpResult ahead = prebook(QStringLiteral("2024-03-09T10:00:00"));
    EXPECT_EQ(ahead.status, 200) << ahead.body.toStdString();
    EXPECT_EQ(ahead.at("model.StartDateTime").toString(), "2024-03-09T10:00:00");
    // One day before the pinned 7 March, so the same body that was accepted for the 9th has to be
    // refused.
    const HttpResult past = prebook(QStringLiteral("2024-03-06T10:00:00"));
    EXPECT_EQ(past.status, 400) << past.body.toStdString();
}

TEST_F(DevTripSeedsTest, TheCarpoolSearchFindsTheRiyadhDayAskedFor)
{
    // Olaya to Al Hamra, seeded for the Riyadh day after the one of "now", is found by
    // the Riyadh day of the start asked for, not by its UTC date.
    const HeaderList sara = as(1);
    // Expects 200 for each case, the unreadable start included: a search without a match is an
    // empty list, not an error.
    const auto found = [&](const QString& start) {
        const QJsonObject body { { "FromLatitude", 24.6950 }, { "FromLongitude", 46.6850 },
            { "ToLatitude", 21.5220 }, { "ToLongitude", 39.1650 }, { "StartDateTime", start },
            { "Page", 0 } };
        const HttpResult reply = httpRequest("POST", server.origin() + "/api/findTrip",
            sara + HeaderList { { "Content-Type", "application/json" } },
            QJsonDocument(body).toJson());
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.at("model").toArray().size();
    };
    // Riyadh is UTC+3, so 21:30 UTC on 1 January is 00:30 on the 2nd there. The seeded day is then
    // the 3rd, from 21:00 UTC on the 2nd up to 21:00 on the 3rd: a start at 21:30 on the 2nd is
    // inside, 12:00 on the 2nd is too early, and 21:00 on the 3rd is already the 4th. At 20:30 UTC
    // it is still 23:30 on the 1st, so the seeded day is the 2nd and ends at 21:00 UTC.
    const struct {
        const char* name;
        QDateTime now;
        const char* start;
        qsizetype count;
    } cases[] = {
        // 00:30 in Riyadh: tomorrow at the time shown, picked on a device in UTC or in Riyadh.
        { "just after midnight, a day ahead", QDateTime(QDate(2027, 1, 1), QTime(21, 30), Qt::UTC),
            "2027-01-02T21:30:00", 2 },
        { "just after midnight, tomorrow's morning",
            QDateTime(QDate(2027, 1, 1), QTime(21, 30), Qt::UTC), "2027-01-03T04:00:00", 2 },
        { "just after midnight, the UTC date of a day ahead",
            QDateTime(QDate(2027, 1, 1), QTime(21, 30), Qt::UTC), "2027-01-02T12:00:00", 0 },
        { "just after midnight, the day after tomorrow",
            QDateTime(QDate(2027, 1, 1), QTime(21, 30), Qt::UTC), "2027-01-03T21:00:00", 0 },
        { "just before midnight, a day ahead", QDateTime(QDate(2027, 1, 1), QTime(20, 30), Qt::UTC),
            "2027-01-02T20:30:00", 2 },
        { "just before midnight, after the next midnight",
            QDateTime(QDate(2027, 1, 1), QTime(20, 30), Qt::UTC), "2027-01-02T21:00:00", 0 },
        { "fractions of seconds", QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC),
            "2027-01-02T09:00:00.250", 2 },
        { "an unreadable start", QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC), "tomorrow",
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first four cases share one "now", yet the second still expects 2 trips, not 4:
        // seeding has to replace what an earlier call put in, not add to it.
        DevCarpoolSearch::seedTomorrow(server.state().trips, c.now);
        EXPECT_EQ(found(QString::fromLatin1(c.start)), c.count);
    }
}
