/*
 * Serves the planner's two pages and its question route from memory. answer() matches the path,
 * finds the session by its cookie or opens one for a keyed page request, and then passes it to
 * page() for HTML or to ask() for JSON. Both reach the trip list through tripsOf(), so a question
 * that ask() appends shows up on the next trips page. The session must exist before a question is
 * posted, because the question route never opens one.
 */
#include "devserver/DevPlannerService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>

namespace {

const QList<QPair<QByteArray, QByteArray>> htmlType
    = { { "Content-Type", "text/html; charset=utf-8" } };

DevReply json(int status, const QJsonObject& body)
{
    return DevReply { .status = status,
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
        .headers = { { "Content-Type", "application/json; charset=utf-8" } } };
}

QByteArray sessionCookie(const DevRequest& request)
{
    // A Cookie header holds all cookies in one line, as in "a=1; planner_session=ab12", so each
    // piece loses the space after its semicolon before the name is compared.
    for (const QByteArray& piece : request.header("Cookie").split(';')) {
        const QByteArray pair = piece.trimmed();
        // The equals sign is part of the comparison, so a cookie whose name only begins with
        // cookieName does not match. The value starts one character after the name.
        if (pair.startsWith(QByteArray(DevPlannerService::cookieName + '=')))
            return pair.mid(DevPlannerService::cookieName.size() + 1);
    }
    return {};
}

bool keyed(const DevRequest& request)
{
    // The prefix is matched with its case and its space, and at least one character must follow
    // it; the key itself is not compared with anything.
    const QByteArray authorization = request.header("Authorization");
    const QByteArray prefix = "Api-Key ";
    return authorization.startsWith(prefix) && authorization.size() > prefix.size();
}

// A short plan for the first area the question names (Riyadh when it names none).
QString planFor(const QString& question)
{
    struct Plan {
        const char* area;
        const char* days;
    };
    static const Plan plans[] = {
        { "AlUla", "Day 1: the tombs of Hegra at sunrise. Day 2: Elephant Rock and the old town." },
        { "Jeddah",
            "Day 1: Al-Balad's coral houses. Day 2: the Corniche and the King Fahd Fountain." },
        { "Abha", "Day 1: the Al-Soudah cable car. Day 2: Rijal Almaa's stone village." },
        { "Riyadh", "Day 1: Masmak Fortress and Souq Al Zal. Day 2: At-Turaif in Diriyah." },
    };
    // Riyadh is the fallback by its position, so this index must follow when the table changes.
    const Plan* chosen = &plans[3];
    // The table's order decides, not the question's: "Jeddah, then AlUla" gets the AlUla plan
    // because that row is tested first.
    for (const Plan& plan : plans) {
        if (question.contains(QLatin1String(plan.area), Qt::CaseInsensitive)) {
            chosen = &plan;
            break;
        }
    }
    return QStringLiteral("A trip to %1: %2")
        .arg(QLatin1String(chosen->area), QLatin1String(chosen->days));
}

// The script reads "answer" from a successful reply and "error" from any other, so these keys must
// match what ask() and the 401 reply send. Setting textContent shows the reply as plain text, even
// if it contains markup.
const char* script = R"(
document.getElementById('ask').addEventListener('submit', async (event) => {
  event.preventDefault();
  const question = document.getElementById('question').value;
  const answer = document.getElementById('answer');
  answer.textContent = 'Planning...';
  try {
    const reply = await fetch('/__services/planner/ask', {
      method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ question }) });
    const body = await reply.json();
    answer.textContent = reply.ok ? body.answer : 'The planner could not answer: ' + body.error;
  } catch (error) {
    answer.textContent = 'The planner could not be reached.';
  }
});
)";

const char* style
    = "body{font-family:sans-serif;margin:16px;color:#1f2d3d}"
      "input{width:100%;box-sizing:border-box;font-size:16px;padding:10px;margin:8px 0}"
      "button{font-size:16px;padding:10px 24px;background:#3DA0D8;color:#fff;"
      "border:0;border-radius:8px}#answer{margin-top:16px;font-size:16px}"
      "a{display:inline-block;padding:8px 0;font-size:16px}";

} // namespace

QStringList DevPlannerService::questions() const
{
    return asked;
}

QStringList& DevPlannerService::tripsOf(Session& session)
{
    // A named owner's list is created empty on first use. The reference points into plannedBy or
    // the session, so use it before either container changes.
    return session.owner.isEmpty() ? session.questions : plannedBy[session.owner];
}

DevReply DevPlannerService::page(Session& session, bool trips)
{
    // The name comes from a request header, so it is escaped before it enters the HTML.
    const QString greeting = session.firstName.isEmpty()
        ? QStringLiteral("Welcome, traveller")
        : QStringLiteral("Welcome, %1").arg(session.firstName.toHtmlEscaped());
    QString body;
    if (trips) {
        body = QStringLiteral("<h2>Your planned trips</h2>");
        const QStringList& planned = tripsOf(session);
        if (planned.isEmpty())
            body += QStringLiteral("<p id=\"trips\">No trips planned yet.</p>");
        else {
            body += QStringLiteral("<ul id=\"trips\">");
            for (const QString& question : planned)
                body += QStringLiteral("<li>%1</li>").arg(question.toHtmlEscaped());
            body += QStringLiteral("</ul>");
        }
        body += QStringLiteral("<p><a href=\"/__services/planner\">Plan a new trip</a></p>");
    } else {
        body = QStringLiteral(
            "<h2>Plan a trip with AI</h2>"
            "<form id=\"ask\"><label for=\"question\">Where do you want to go in the "
            "Kingdom?</label><input id=\"question\" name=\"question\" "
            "placeholder=\"Ask the planner\" autocomplete=\"off\">"
            "<button type=\"submit\">Ask</button></form><p id=\"answer\"></p>"
            "<p><a href=\"/__services/planner/trip\">My trips</a></p><script>%1</script>")
                   .arg(QString::fromUtf8(script));
    }
    // All three values go in through one arg() call. A question containing "%1" or "%2" therefore
    // stays as typed, whereas chained calls would substitute into it.
    const QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width\"><title>Planner</title><style>%1</style></head><body>"
        "<h1>%2</h1>%3<p><a href=\"mailto:help@planner.example\">Write to us</a></p>"
        "</body></html>")
                             .arg(QString::fromUtf8(style), greeting, body);
    return DevReply { .status = 200, .body = html.toUtf8(), .headers = htmlType };
}

DevReply DevPlannerService::ask(Session& session, const DevRequest& request)
{
    if (request.method != "POST")
        return json(405, { { "error", "POST a question" } });
    // A body that is not a JSON object yields an undefined value here, so it ends in the same 400
    // as a missing, non-string or blank question.
    const QJsonValue question = QJsonDocument::fromJson(request.body).object().value("question");
    const QString text = question.toString().trimmed();
    if (!question.isString() || text.isEmpty())
        return json(400, { { "error", "Ask a question first." } });
    // The question is stored twice: in the list behind the trips page, and in the log across all
    // sessions that questions() returns.
    tripsOf(session).append(text);
    asked.append(text);
    return json(200, { { "answer", planFor(text) } });
}

std::optional<DevReply> DevPlannerService::answer(const DevRequest& request, const QString& name)
{
    const bool start = name == QLatin1String("planner");
    const bool trips = name == QLatin1String("planner/trip");
    const bool question = name == QLatin1String("planner/ask");
    if (!start && !trips && !question)
        return std::nullopt;

    // An id that is not in the table, such as a cookie kept from before reset(), counts as no
    // session. Clearing it also keeps sessions[id] below from creating an entry under an id the
    // browser chose.
    QByteArray id = sessionCookie(request);
    if (!sessions.contains(id))
        id.clear();
    QByteArray opened;
    if (keyed(request) && !question) {
        // The app's keyed page request names the user; it opens a session unless the
        // browser already holds one.
        if (id.isEmpty()) {
            // Two random 64-bit numbers in hexadecimal form the id, up to 32 digits since leading
            // zeros are not written.
            id = QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
            sessions.insert(id, Session {});
            opened = id;
        }
        // The name arrives percent-encoded when it is not plain ASCII. The request names
        // the user afresh each time: another user in the same browser gets his own trips.
        sessions[id].firstName = QUrl::fromPercentEncoding(request.header("QUENDAL-FIRST-NAME"));
        // Without a phone header the owner becomes empty, and tripsOf() then falls back to the
        // session's own list.
        sessions[id].owner = QString::fromUtf8(request.header("QUENDAL-PHONE"));
    }
    // The script parses its reply as JSON and shows the "error" text, while a page request needs
    // something the browser can display, so the two get different 401 bodies.
    if (id.isEmpty()) {
        if (question)
            return json(401, { { "error", "No planner session." } });
        return DevReply { .status = 401,
            .body = "<html><body><h1>401</h1><p>A planner key is needed.</p></body></html>",
            .headers = htmlType };
    }
    // The reference stays valid through the call because neither ask() nor page() inserts into or
    // removes from sessions.
    Session& session = sessions[id];
    DevReply reply = question ? ask(session, request) : page(session, trips);
    // Only a newly opened session sends the cookie. The path covers "planner/trip" and
    // "planner/ask" as well, so the browser returns it on all three routes.
    if (!opened.isEmpty())
        reply.headers.append({ "Set-Cookie",
            QByteArray(cookieName + '=' + opened
                + "; Path=/__services/planner; HttpOnly; SameSite=Lax") });
    return reply;
}
