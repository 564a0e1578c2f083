// The local server under a long run: a million requests through its request road
// (recorded, scripted reply). Ours is its resident memory after all of them; the floor
// is the same after the first ten thousand, when the server has warmed up.
#include "GoalReport.h"
#include "devserver/DevServer.h"

namespace {
QList<GoalRow> measureServer()
{
    constexpr int total = 1'000'000;
    constexpr int warm = 10'000;
    GoalRow row { QStringLiteral("local server memory, %1 requests").arg(total),
        QStringLiteral("MiB"), 0, 0, 1.1 };
    DevServer server;
    if (!server.start()) {
        row.failed = true;
        return { row };
    }
    server.scriptAlways(QStringLiteral("Users/GetUserProfile"),
        DevServer::modelReply(QJsonObject { { QStringLiteral("Id"), 1 } }));
    DevRequest request;
    request.method = "POST";
    request.path = QStringLiteral("/api/Users/GetUserProfile");
    request.query = "lang=ar&page=1";
    request.headers = { { "Host", "127.0.0.1" }, { "Content-Type", "application/json" },
        { "tavro-key", QByteArray(32, 'a') },
        { "Authorization", "Bearer " + QByteArray(200, 't') } };
    request.body = QByteArray(160, 'b');
    qint64 answered = 0;
    const auto respond = [&answered](const DevReply&) { ++answered; };
    for (int i = 0; i < total; ++i) {
        request.body[0] = char('0' + i % 10); // a body of its own, as on the wire
        server.dispatch(request, respond);
        if (i + 1 == warm)
            row.floor = GoalReport::residentMiB();
    }
    row.ours = GoalReport::residentMiB();
    if (answered != total)
        row.failed = true;
    row.note = QStringLiteral("floor: the same server after %1 requests").arg(warm);
    return { row };
}

const int registered = GoalReport::add("5 server", measureServer);
} // namespace
