/*
 * Ties the local server together: it owns the state, the API, the hub, the services and the
 * simulated roads, and hands each HTTP request or WebSocket to one of them. A request is recorded
 * and announced, then answered by a scripted reply if one is set for its route, otherwise by the
 * handler its path selects. Its reply passes through one wrapped responder, which keeps the count
 * of unanswered requests. The idle checks compare that count with held polls, delayed replies and
 * the app's own figures; they read the listener, so start must have succeeded before them.
 */
#include "devserver/DevServer.h"

#include "devserver/DevPlannerService.h"

#include "devserver/DevApi.h"
#include "devserver/DevCaptainRoad.h"
#include "devserver/DevFiles.h"
#include "devserver/DevHttpListener.h"
#include "devserver/DevPaymentService.h"
#include "devserver/DevPrebookRoad.h"
#include "devserver/DevRidesRoad.h"
#include "devserver/DevServices.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <cstdio>

namespace {

const QString apiPrefix = QStringLiteral("/api/");
const QString devPrefix = QStringLiteral("/__dev/");
const QString servicesPrefix = QStringLiteral("/__services/");

// Takes an object or an array; any other value is sent as an empty object.
DevReply jsonReply(int status, const QJsonValue& body)
{
    const QJsonDocument document
        = body.isArray() ? QJsonDocument(body.toArray()) : QJsonDocument(body.toObject());
    return DevReply { .status = status, .body = document.toJson(QJsonDocument::Compact) };
}

// The key a script is kept under: the route below "/api/", otherwise the whole path.
QString scriptKey(const QString& path)
{
    // So "/api/route" is scripted as "route", while "/tripHub" keeps its slash.
    return path.startsWith(apiPrefix) ? path.mid(apiPrefix.size()) : path;
}

} // namespace

// Header names are compared without regard to case, as HTTP asks, and the first match wins. An
// absent header and an empty one both give an empty value.
QByteArray DevRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

DevServer::DevServer(QObject* parent)
    : QObject(parent)
    , api(std::make_unique<DevApi>(stateInstance))
    , servicesInstance(std::make_unique<DevServices>(*api))
    , prebookRoad(std::make_unique<DevPrebookRoad>(stateInstance, *servicesInstance))
    , captainRoadInstance(
          std::make_unique<DevCaptainRoad>(stateInstance, hubInstance, [this] { return origin(); }))
{
    qRegisterMetaType<DevRequest>();
    // These hooks let the state and the roads send over the hub without knowing it. They capture
    // this server, which owns both ends.
    stateInstance.hubSend = [this](const QString& target, const QJsonArray& arguments) {
        hubInstance.send(target, arguments);
    };
    stateInstance.hubSendToUser
        = [this](int userId, const QString& target, const QJsonArray& arguments) {
              hubInstance.sendToUser(userId, target, arguments);
          };
    hubInstance.setUserResolver(
        [this](const QString& token) { return stateInstance.accounts.userForToken(token); });
    // The origin is passed as a function because there is no port until start has run. The state
    // gets a plain pointer; the server keeps ownership.
    ridesRoad = std::make_unique<DevRidesRoad>(stateInstance, [this] { return origin(); });
    stateInstance.ridesRoad = ridesRoad.get();
    qRegisterMetaType<DevInvocation>();
    api->setFixturesDir(QStringLiteral(TAVRO_DEVSERVER_FIXTURES));
    fixtures = QStringLiteral(TAVRO_DEVSERVER_FIXTURES);
    // The sink looks at logging and logSink for each line, so switching either later takes effect
    // at once.
    stateInstance.setNoteSink([this](const QByteArray& line) {
        if (!logging)
            return;
        if (logSink)
            logSink(line);
        else
            std::fputs(QByteArray(line + '\n').constData(), stderr);
    });
}

DevServer::~DevServer()
{
    // Sockets go first so that none reports to a half-destroyed server.
    listener.reset();
}

// May be called again: the new listener replaces the old one. The handlers are set before
// listening, so the first connection already finds them. If listening fails the listener is
// dropped, and port() goes back to 0.
bool DevServer::start(quint16 port, const QString& fixturesDir)
{
    fixtures = fixturesDir.isEmpty() ? QStringLiteral(TAVRO_DEVSERVER_FIXTURES) : fixturesDir;
    api->setFixturesDir(fixtures);
    listener = std::make_unique<DevHttpListener>();
    listener->setRequestHandler([this](const DevRequest& request, const Responder& respond) {
        dispatch(request, respond);
    });
    listener->setUpgradeFilter(
        [this](const DevRequest& request) { return upgradeStatus(request); });
    listener->setSocketHandler([this](QWebSocket* socket) { acceptSocket(socket); });
    if (!listener->listen(port)) {
        listener.reset();
        return false;
    }
    return true;
}

quint16 DevServer::port() const
{
    return listener ? listener->port() : 0;
}

QString DevServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString DevServer::fixturesDir() const
{
    return fixtures;
}

// Replies for one route queue up and are used once each, in the order given, ahead of a reply set
// with scriptAlways. The route is written as scriptKey forms it.
void DevServer::scriptNext(const QString& route, const DevReply& reply)
{
    nextReplies[route].enqueue(reply);
}

void DevServer::scriptAlways(const QString& route, const DevReply& reply)
{
    alwaysReplies.insert(route, reply);
}

QList<DevRequest> DevServer::requests() const
{
    return recorded;
}

QList<DevRequest> DevServer::requestsTo(const QString& path) const
{
    QList<DevRequest> matching;
    for (const DevRequest& request : recorded) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void DevServer::record(const DevRequest& request)
{
    recorded.append(request);
    // The record is bounded: beyond maxRecorded the oldest requests fall out, so a long run cannot
    // grow it without end.
    while (recorded.size() > maxRecorded)
        recorded.removeFirst();
}

void DevServer::clearRequests()
{
    recorded.clear();
}

// Scripts, record, hub, state and roads start afresh, while the listener and the log settings
// stay. The counts of unanswered and delayed replies must not be zeroed here: requests still
// waiting count themselves down when answered, and the counts would then fall below zero.
void DevServer::reset()
{
    nextReplies.clear();
    alwaysReplies.clear();
    recorded.clear();
    hubInstance.reset();
    stateInstance.reset();
    ridesRoad->reset();
    prebookRoad->reset();
    captainRoadInstance->setOfferDelayMs(0);
    services().planner().reset();
}

DevHub& DevServer::hub()
{
    return hubInstance;
}

DevState& DevServer::state()
{
    return stateInstance;
}

DevServices& DevServer::services()
{
    return *servicesInstance;
}

DevChat& DevServer::chat()
{
    return state().chat;
}

DevCaptainRoad& DevServer::captainRoad()
{
    return *captainRoadInstance;
}

DevPrebookRoad& DevServer::prebook()
{
    return *prebookRoad;
}

DevRidesRoad& DevServer::rides()
{
    return *ridesRoad;
}

void DevServer::setLogging(bool enabled)
{
    logging = enabled;
}

// Setting a sink also switches logging on. With an empty function the lines go to stderr.
void DevServer::setLogSink(std::function<void(const QByteArray&)> sink)
{
    logSink = std::move(sink);
    logging = true;
}

// A fixture that cannot be found becomes a 500 reply naming it, so a wrong name shows up in the
// test that used it.
DevReply DevServer::fixtureReply(const QString& name, int status) const
{
    if (const std::optional<QByteArray> body = api->fixture(name))
        return DevReply { .status = status, .body = *body };
    return errorReply(500, 999, QStringLiteral("missing fixture ") + name);
}

DevReply DevServer::modelReply(const QJsonValue& model, int status)
{
    return DevApi::model(model, status);
}

DevReply DevServer::errorReply(int status, int code, const QString& message)
{
    return DevApi::error(status, code, message);
}

void DevServer::dispatch(const DevRequest& request, const Responder& respond)
{
    // Card numbers and codes sent to the payment stand-in are not kept in the record.
    DevRequest kept = request;
    if (DevPaymentService::carriesCardData(request.path))
        kept.body.clear();
    // The request is recorded before the signal goes out, so a slot can already find it in
    // requests(). The handlers below still get the full request, not the trimmed copy.
    record(kept);
    Q_EMIT requestReceived(kept);
    ++unanswered;
    // Each request must call this exactly once: a handler that never answers keeps the server busy
    // for waitIdle, and a second answer would upset the count. The count goes down before the
    // reply is sent.
    const Responder logged = [this, request, respond](const DevReply& reply) {
        --unanswered;
        logLine(request, reply.drop ? 0 : reply.status);
        respond(reply);
    };

    const QString key = scriptKey(request.path);
    std::optional<DevReply> scripted;
    // Dev control paths cannot be scripted, so a reset stays reachable whatever the scripts say.
    if (!request.path.startsWith(devPrefix)) {
        // With one queued reply and one standing reply for a route, the first request gets the
        // queued one and all later ones the standing one. An emptied queue stays in the table,
        // hence the isEmpty test.
        if (auto next = nextReplies.find(key); next != nextReplies.end() && !next->isEmpty()) {
            scripted = next->dequeue();
        } else if (auto always = alwaysReplies.find(key); always != alwaysReplies.end()) {
            scripted = *always;
        }
    }
    if (scripted) {
        if (scripted->delayMs <= 0) {
            logged(*scripted);
            return;
        }
        DevReply reply = *scripted;
        // The wait is spent in the timer here, so the reply passed on carries no delay of its own.
        reply.delayMs = 0;
        // Counted apart from the unanswered requests, so that waitIdle can either wait for
        // held-back replies or look past them.
        ++delayedReplies;
        QTimer::singleShot(scripted->delayMs, this, [this, logged, reply] {
            --delayedReplies;
            logged(reply);
        });
        return;
    }
    route(request, logged);
}

namespace {
// One probe for the whole process, shared by all servers in it. As a static inside the function it
// is built on first use, whatever the order in which other statics are set up.
std::function<DevAppActivity()>& appActivity()
{
    static std::function<DevAppActivity()> probe;
    return probe;
}
} // namespace

void DevServer::setAppActivity(std::function<DevAppActivity()> probe)
{
    appActivity() = std::move(probe);
}

bool DevServer::isIdle(IdleScope scope) const
{
    // With 3 requests unanswered, 2 of them held polls and 1 a delayed reply, the sum below allows
    // 3 and the server may count as idle. Under the scope "everything" the delayed reply alone
    // already rules that out.
    if (scope == IdleScope::everything && delayedReplies > 0)
        return false;
    // What is still unanswered is a long poll held open or a reply held back on purpose.
    return unanswered <= hubInstance.heldPolls() + delayedReplies && listener->isQuiet()
        && hubInstance.isQuiet();
}

bool DevServer::appSettled(IdleScope scope) const
{
    // Without a probe nothing is known of the app, and the server's side alone decides.
    if (!appActivity())
        return true;
    const DevAppActivity app = appActivity()();
    // A reply held back on purpose keeps its exchange in flight on the app's side too.
    const int heldBack = scope == IdleScope::exceptDelayedReplies ? delayedReplies : 0;
    if (app.exchangesInFlight > heldBack)
        return false;
    // For an open hub stream the byte counts of both ends must agree: a message sent by one side
    // and not yet read by the other leaves them apart, though no request is in flight.
    for (const DevAppActivity::HubStream& stream : app.hubStreams) {
        if (!hubInstance.hasExchangedAll(
                stream.connectionToken, stream.bytesSent, stream.bytesReceived))
            return false;
    }
    return true;
}

// Runs the event loop of the calling thread, so slots and timers fire while it waits; that thread
// needs an event dispatcher. Returns false, with a warning listing the counts, when the time runs
// out.
bool DevServer::waitIdle(int timeoutMs, IdleScope scope)
{
    // Counts on both sides rather than a quiet spell: a request the app has made but
    // that has not reached us yet keeps the app's count up, however slow the machine.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QDeadlineTimer deadline(timeoutMs);
    // Work on another thread may end without an event to wake us: look again now and
    // then while waiting.
    QTimer wake;
    wake.start(5);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        const bool settledBefore = isIdle(scope) && appSettled(scope);
        const bool worked = dispatcher->processEvents(QEventLoop::AllEvents);
        const bool settled = isIdle(scope) && appSettled(scope);
        // Idle is believed only if both sides were settled before and after a pass that handled no
        // event, since a handled event may have started a new request. A tick of the wake timer
        // counts as work and merely costs another round.
        if (!worked && settledBefore && settled)
            return true;
        // Checked after the test for success, so even a timeout of 0 gets one full look.
        if (deadline.hasExpired()) {
            const DevAppActivity app = appActivity() ? appActivity()() : DevAppActivity {};
            qWarning("waitIdle ran out: %d unanswered (%d long polls, %d held back), "
                     "listener %s, hub %s; the app has %d exchanges in flight",
                unanswered, hubInstance.heldPolls(), delayedReplies,
                listener->isQuiet() ? "quiet" : "busy", hubInstance.isQuiet() ? "quiet" : "busy",
                app.exchangesInFlight);
            return false;
        }
        // Something is still on its way: sleep until the next event (a reply, a
        // socket's data, a timer) rather than spin.
        if (!worked && !settled)
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Tries the handlers in a fixed order and takes the first that fits; a path none of them takes
// gets a 404. Scripted replies never come this far, so the API does not see those requests and
// they do not change its state.
void DevServer::route(const DevRequest& request, const Responder& respond)
{
    if (request.path.startsWith(apiPrefix)) {
        respond(api->answer(request, request.path.mid(apiPrefix.size())));
        state().keepRunningRides();
    } else if (hubInstance.handleHttp(request, respond)) {
        // The hub was given the responder and answers by itself, for a long poll possibly much
        // later. Responding here as well would answer twice.
        return;
    } else if (request.path.startsWith(servicesPrefix)) {
        respond(servicesInstance->answer(request));
    } else if (request.path.startsWith(devPrefix)) {
        respond(handleDev(request));
    } else if (const std::optional<QByteArray> uploaded
        = state().inbox.upload(request.path.mid(DevFiles::prefix.size()))) {
        // Uploads are looked up before the fixture files, so an uploaded image wins over a fixture
        // of the same name.
        respond(DevReply {
            .status = 200, .body = *uploaded, .headers = { { "Content-Type", "image/png" } } });
    } else if (request.path.startsWith(DevFiles::prefix)) {
        respond(DevFiles::answer(fixtures, request));
    } else {
        respond(jsonReply(404, QJsonObject { { "error", "not found" } }));
    }
}

DevReply DevServer::handleDev(const DevRequest& request)
{
    // Dev control reaches into the hub and the state: never from another machine.
    if (!request.loopback)
        return jsonReply(403, QJsonObject { { "error", "loopback only" } });
    const QString name = request.path.mid(devPrefix.size());
    QJsonParseError parseError;
    // A body that does not parse gives an empty object below. Routes that need fields refuse it by
    // their own checks, while "hub/close" and "reset" work without a body.
    const QJsonDocument body = QJsonDocument::fromJson(request.body, &parseError);
    if (name == QLatin1String("requests") && request.method == "GET") {
        // Names only: values may carry passwords, codes and tokens.
        QJsonArray list;
        for (const DevRequest& seen : std::as_const(recorded)) {
            QJsonArray queryKeys;
            for (const auto& item : QUrlQuery(QString::fromUtf8(seen.query)).queryItems())
                queryKeys.append(item.first);
            QJsonArray headerNames;
            for (const auto& header : seen.headers)
                headerNames.append(QString::fromLatin1(header.first));
            list.append(QJsonObject { { "method", QString::fromLatin1(seen.method) },
                { "path", seen.path }, { "queryKeys", queryKeys }, { "headerNames", headerNames },
                { "bodyBytes", seen.body.size() } });
        }
        return jsonReply(200, list);
    }
    // Only the list of requests is read with GET. The method is checked before the name, so a GET
    // of an unknown route gets 405 and not 404.
    if (request.method != "POST")
        return jsonReply(405, QJsonObject { { "error", "method not allowed" } });
    if (name == QLatin1String("hub/send")) {
        const QJsonObject message = body.object();
        if (!message.value("target").isString() || !message.value("arguments").isArray())
            return jsonReply(
                400, QJsonObject { { "error", "expected {\"target\":..,\"arguments\":[..]}" } });
        if (message.contains("userId")) {
            // The type is checked because a string such as "3" would read as user 0.
            if (!message.value("userId").isDouble())
                return jsonReply(400, QJsonObject { { "error", "userId must be a number" } });
            hubInstance.sendToUser(message.value("userId").toInt(),
                message.value("target").toString(), message.value("arguments").toArray());
        } else {
            hubInstance.send(
                message.value("target").toString(), message.value("arguments").toArray());
        }
        return jsonReply(200, QJsonObject { { "clients", hubInstance.clientCount() } });
    }
    if (name == QLatin1String("hub/close")) {
        const QJsonObject message = body.object();
        std::optional<QString> error;
        if (message.value("error").isString())
            error = message.value("error").toString();
        // Counted before closing, so that the answer tells how many clients were connected.
        const int clients = hubInstance.clientCount();
        hubInstance.closeAll(error, message.value("allowReconnect").toBool());
        return jsonReply(200, QJsonObject { { "clients", clients } });
    }
    if (name == QLatin1String("push")) {
        if (!body.isObject())
            return jsonReply(400, QJsonObject { { "error", "expected a JSON object payload" } });
        // Either the payload itself, or {"payload": {...}, "alert": {...}}.
        const QJsonObject given = body.object();
        // The wrapped form is recognised by "payload" being an object: {"a": 1} is itself the
        // payload, {"payload": {"a": 1}} carries it. A payload with an object of that name inside
        // must therefore be sent wrapped.
        const bool wrapped = given.value("payload").isObject();
        const QJsonObject payload = wrapped ? given.value("payload").toObject() : given;
        const QJsonObject alert = wrapped ? given.value("alert").toObject() : QJsonObject();
        return jsonReply(
            200, QJsonObject { { "delivered", servicesInstance->push(payload, alert) } });
    }
    if (name == QLatin1String("chat/send")) {
        // {"tripId", "senderId", "text"}: a message from one party of the trip to the other.
        const QJsonObject message = body.object();
        const qint64 tripId = message.value("tripId").toInteger();
        const qint64 senderId = message.value("senderId").toInteger();
        const std::optional<QJsonObject> trip = state().trips.trip(tripId);
        const bool party = trip
            && (senderId == DevTrips::captainId(*trip) || DevTrips::reservationOf(*trip, senderId));
        // A trip without a captain has captain id 0, and an absent "senderId" also reads as 0, so
        // the two would match as a party; the last test turns that away. It may read the trip only
        // because it comes after the party test, which fails when there is no trip.
        if (!message.value("text").isString() || !party || DevTrips::captainId(*trip) == 0)
            return jsonReply(400,
                QJsonObject { { "error",
                    "expected {\"tripId\":..,\"senderId\": a party of it,\"text\":..}" } });
        return jsonReply(200,
            QJsonObject {
                { "message", chat().post(tripId, senderId, message.value("text").toString()) } });
    }
    if (name == QLatin1String("reset")) {
        reset();
        return jsonReply(200, QJsonObject {});
    }
    return jsonReply(404, QJsonObject { { "error", "unknown dev route" } });
}

// Decides on a WebSocket before it is opened: 0 lets it through and is logged as 101, any other
// value is the HTTP status of the refusal. Upgrades have no responder, so they do not enter the
// count of unanswered requests.
int DevServer::upgradeStatus(const DevRequest& request)
{
    // Card numbers and codes sent to the payment stand-in are not kept in the record.
    DevRequest kept = request;
    if (DevPaymentService::carriesCardData(request.path))
        kept.body.clear();
    record(kept);
    Q_EMIT requestReceived(kept);
    int status = 404;
    if (request.path == QLatin1String("/tripHub"))
        status = hubInstance.upgradeStatus(request);
    else if (servicesInstance->isPushPath(request.path))
        status = 0;
    logLine(request, status == 0 ? 101 : status);
    return status;
}

// Sorts opened sockets by the same two kinds of path that upgradeStatus lets through, so a new
// socket path must be added in both. A socket that fits neither is closed and deleted here.
void DevServer::acceptSocket(QWebSocket* socket)
{
    const QString path = socket->requestUrl().path();
    if (path == QLatin1String("/tripHub")) {
        hubInstance.acceptWebSocket(socket);
    } else if (servicesInstance->isPushPath(path)) {
        servicesInstance->acceptPushSocket(socket);
    } else {
        socket->close();
        socket->deleteLater();
    }
}

void DevServer::logLine(const DevRequest& request, int status) const
{
    if (!logging)
        return;
    // Method, decoded path and status only: queries, bodies and headers carry secrets.
    QByteArray path = request.path.toUtf8();
    for (char& c : path) {
        // The cast matters where char is signed: bytes of UTF-8 letters from 0x80 up would be
        // negative there and turn into question marks. A path with a line break, such as "/a",
        // break, "b", is logged as "/a?b".
        if (uchar(c) < 0x20 || c == 0x7f)
            c = '?'; // one request, one line
    }
    const QByteArray line = request.method + ' ' + path + ' '
        + (status == 0 ? QByteArray("dropped") : QByteArray::number(status));
    // A sink gets the bare line; the newline is added only for stderr, which is flushed so that
    // the line shows at once.
    if (logSink) {
        logSink(line);
        return;
    }
    std::fputs(QByteArray(line + '\n').constData(), stderr);
    std::fflush(stderr);
}
