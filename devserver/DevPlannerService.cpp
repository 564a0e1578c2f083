#include "devserver/DevPlannerService.h"

#include <QUrl>

std::optional<DevReply> DevPlannerService::answer(const DevRequest& request, const QString& name)
{
    const bool start = name == QLatin1String("planner");
    const bool trips = name == QLatin1String("planner/trip");
    if (!start && !trips)
        return std::nullopt;
    const QList<QPair<QByteArray, QByteArray>> html
        = { { "Content-Type", "text/html; charset=utf-8" } };
    const QByteArray authorization = request.header("Authorization");
    const QByteArray prefix = "Api-Key ";
    if (!authorization.startsWith(prefix) || authorization.size() == prefix.size()) {
        return DevReply { .status = 401,
            .body = "<html><body><h1>401</h1><p>A planner key is needed.</p></body></html>",
            .headers = html };
    }
    // The name arrives percent-encoded when it is not plain ASCII.
    const QString first = QUrl::fromPercentEncoding(request.header("QUENDAL-FIRST-NAME"));
    const QString greeting = first.isEmpty()
        ? QStringLiteral("Welcome, traveller")
        : QStringLiteral("Welcome, %1").arg(first.toHtmlEscaped());
    const QString body = trips
        ? QStringLiteral("<h2>Your planned trips</h2><p>No trips planned yet.</p>"
                         "<p><a href=\"/__services/planner\">Plan a new trip</a></p>")
        : QStringLiteral("<h2>Plan a trip with AI</h2><p>Tell us where you want to go in the "
                         "Kingdom.</p><p><a href=\"/__services/planner/trip\">My trips</a></p>");
    const QString page = QStringLiteral("<html><head><title>Planner</title></head><body>"
                                        "<h1>%1</h1>%2<p><a href=\"mailto:help@planner.example\">"
                                        "Write to us</a></p></body></html>")
                             .arg(greeting, body);
    return DevReply { .status = 200, .body = page.toUtf8(), .headers = html };
}
