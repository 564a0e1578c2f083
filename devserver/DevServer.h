#pragma once

#include "devserver/DevHub.h"
#include "devserver/DevState.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <functional>
#include <memory>

class DevApi;
class DevHttpListener;
class DevServices;
class QWebSocket;

// A scripted reply.
struct DevReply {
    int status = 200;
    QByteArray body {}; // sent as application/json unless headers say otherwise
    QList<QPair<QByteArray, QByteArray>> headers {};
    int delayMs = 0; // answer after this delay
    bool drop = false; // close the connection without answering
};

// One recorded request (REST, hub negotiate, services, dev).
struct DevRequest {
    QByteArray method; // "GET", "POST", ...
    QString path; // decoded path, e.g. "/api/Users/Login"
    QByteArray query; // exactly as it arrived, still percent-encoded, without '?'
    QList<QPair<QByteArray, QByteArray>> headers; // in arrival order
    QByteArray body;
    bool loopback = true; // the peer address was a loopback address
    QByteArray header(const QByteArray& name) const; // case-insensitive, empty if absent
};
Q_DECLARE_METATYPE(DevRequest)

// What an app in the same process has under way, as the app counts it.
struct DevAppActivity {
    struct HubStream {
        QString connectionToken;
        qint64 bytesSent = 0;
        qint64 bytesReceived = 0;
    };
    int exchangesInFlight = 0; // HTTP exchanges not yet answered, long polls aside
    QList<HubStream> hubStreams {}; // the app's open hub connections
};

// The local stand-in for the marketplace: REST under "/api/", the "/tripHub" hub,
// outside services under "/__services/" and dev control under "/__dev/", on 127.0.0.1.
class DevPrebookRoad;
class DevCaptainRoad;
class DevRidesRoad;

class DevServer : public QObject {
    Q_OBJECT
public:
    explicit DevServer(QObject* parent = nullptr);
    ~DevServer() override;

    // 127.0.0.1 only; an empty fixturesDir uses the built-in fixtures.
    bool start(quint16 port = 0, const QString& fixturesDir = {});
    quint16 port() const;
    QString origin() const; // "http://127.0.0.1:PORT"
    QString fixturesDir() const;

    // route = the path under /api/ exactly as the app sends it, e.g. "Users/Login"
    void scriptNext(const QString& route, const DevReply& reply); // next request only (queued)
    void scriptAlways(const QString& route, const DevReply& reply); // every request until reset
    // The latest maxRecorded requests, oldest first: a long run keeps its memory flat.
    static constexpr qsizetype maxRecorded = 4096;
    QList<DevRequest> requests() const;
    QList<DevRequest> requestsTo(const QString& path) const; // by decoded path
    void clearRequests();
    void reset(); // scripts, requests, hub settings, state back to start
    DevHub& hub();
    DevState& state();

    // Writes one line per request (method, path, status) to stderr; off by default.
    void setLogging(bool enabled);
    // Where log lines go instead of stderr (each line without its newline); also turns logging on.
    void setLogSink(std::function<void(const QByteArray&)> sink);

    // A reply from a fixture file, e.g. fixtureReply("Users/Login.not-verified", 400);
    // a 500 naming the file when it is missing.
    DevReply fixtureReply(const QString& name, int status = 200) const;
    // Envelope replies: {"model": model, "metas": {...}} and {"model": null, "errors": {...}}.
    static DevReply modelReply(const QJsonValue& model, int status = 200);
    static DevReply errorReply(int status, int code, const QString& message = {});
    // The outside-service stand-ins, including the push service.
    DevServices& services();
    // The prebooking road's simulated captains and passenger.
    DevPrebookRoad& prebook();
    // The captains' road: the simulated passenger's instant offers.
    DevCaptainRoad& captainRoad();
    // The instant ride's simulated captain (and the rides of real captains it assigns).
    DevRidesRoad& rides();
    // The trip chats (a part of the state).
    DevChat& chat();
    // What idleness covers: everything, or everything but the replies a script holds
    // back on purpose (a test that holds a reply still wants the others answered).
    enum class IdleScope { everything, exceptDelayedReplies };
    // True when every request received has been answered, none is being read, no reply
    // or hub frame is waiting to be written and (for everything) no scripted delay is
    // running; hub long polls held open do not count.
    bool isIdle(IdleScope scope = IdleScope::everything) const;
    // How the server learns what the app in the same process has under way; without it
    // the app counts as having nothing.
    static void setAppActivity(std::function<DevAppActivity()> probe);
    // True when the server is idle, the app has nothing in flight (every request it sent
    // answered, every hub byte either side sent read by the other) and an event-loop
    // pass found nothing left to do. Runs the event loop until then; false when
    // timeoutMs passes first. Work the app has scheduled for later is not covered.
    [[nodiscard]] bool waitIdle(int timeoutMs = 5000, IdleScope scope = IdleScope::everything);
    // Handles a request as if it had arrived on the socket (also records it).
    void dispatch(const DevRequest& request, const DevHub::Responder& respond);

Q_SIGNALS:
    void requestReceived(const DevRequest& request);

private:
    using Responder = DevHub::Responder;

    void route(const DevRequest& request, const Responder& respond);
    DevReply handleDev(const DevRequest& request);
    int upgradeStatus(const DevRequest& request);
    void acceptSocket(QWebSocket* socket);
    void logLine(const DevRequest& request, int status) const;
    void record(const DevRequest& request);
    bool appSettled(IdleScope scope) const;

    DevHub hubInstance;
    DevState stateInstance;
    std::unique_ptr<DevApi> api;
    std::unique_ptr<DevServices> servicesInstance;
    std::unique_ptr<DevPrebookRoad> prebookRoad;
    std::unique_ptr<DevCaptainRoad> captainRoadInstance;
    std::unique_ptr<DevRidesRoad> ridesRoad;
    std::unique_ptr<DevHttpListener> listener;
    QString fixtures;
    QHash<QString, QQueue<DevReply>> nextReplies;
    QHash<QString, DevReply> alwaysReplies;
    QList<DevRequest> recorded;
    int delayedReplies = 0; // scripted replies whose delay is still running
    int unanswered = 0; // requests received and not yet answered
    bool logging = false;
    std::function<void(const QByteArray&)> logSink;
};
