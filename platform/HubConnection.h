#pragma once

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/HubLog.h"
#include "platform/HubRecordBuffer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <concepts>
#include <functional>
#include <optional>

class HubTransport;
struct HubMessage;
struct HubNegotiation;

// A record type a handler can receive: it decodes itself, giving nothing when the
// value does not have its shape.
template <typename T>
concept HubDecodable = requires(const QJsonValue& v)
{
    {
        T::fromJson(v)
        } -> std::same_as<std::optional<T>>;
};

// Told of the life of a connection, always on the main thread.
class HubConnectionDelegate {
public:
    virtual ~HubConnectionDelegate() = default;
    virtual void opened(const std::optional<QString>& connectionId) { Q_UNUSED(connectionId); }
    virtual void failedToOpen(const QString& error) { Q_UNUSED(error); }
    virtual void closed(const std::optional<QString>& error) { Q_UNUSED(error); }
    virtual void willReconnect(const QString& error) { Q_UNUSED(error); }
    virtual void reconnected() { }
};

enum class HubConnectionState { Disconnected, Connecting, Connected, Reconnecting, Disconnecting };

// A client of a SignalR hub speaking the JSON hub protocol: negotiate, WebSockets or
// long polling, handshake, keep-alive, automatic reconnection, handlers by method name
// and invocations with a completion. Lives and calls back on the main thread.
class HubConnection : public QObject {
    Q_OBJECT
public:
    using State = HubConnectionState;
    using Completion = std::function<void(const std::optional<QString>& error)>;
    using HeaderProvider = std::function<HttpHeaders()>;
    // Receives the arguments of an invocation; false when it could not use them.
    using ArgumentsHandler = std::function<bool(const QJsonArray& arguments)>;

    static constexpr int defaultKeepAliveMs = 15000;
    static constexpr int defaultServerTimeoutMs = 30000;
    static constexpr int defaultHandshakeTimeoutMs = 15000;

    explicit HubConnection(QUrl url, QObject* parent = nullptr);
    ~HubConnection() override;

    void setLogLevel(HubLogLevel level) { log.setLevel(level); }
    // Waits before each reconnection attempt after an open connection is lost; empty
    // means no automatic reconnection.
    void setReconnectIntervals(QList<int> ms) { reconnectIntervals = std::move(ms); }
    void setHeaders(HttpHeaders headers);
    // Asked for the headers at every start and every reconnection attempt.
    void setHeaderProvider(HeaderProvider provider) { headerProvider = std::move(provider); }
    // Not owned; must outlive the connection or be reset to nullptr first.
    void setDelegate(HubConnectionDelegate* value) { delegate = value; }
    // Defaults to Clock::shared() at construction.
    void setClock(Clock* value) { clock = value ? value : &Clock::shared(); }
    void setKeepAliveIntervalMs(int ms) { keepAliveMs = ms; }
    void setServerTimeoutMs(int ms) { serverTimeoutMs = ms; }
    void setHandshakeTimeoutMs(int ms) { handshakeTimeoutMs = ms; }

    QUrl url() const { return hubUrl; }
    State state() const { return current; }
    QString stateName() const { return stateName(current); }
    static QString stateName(State state);
    // The id the server gave the open connection, if it gave one.
    std::optional<QString> connectionId() const { return connectionIdValue; }

    // Starts connecting; false (and a warning) when not disconnected. The outcome
    // arrives as opened or failedToOpen.
    bool start();
    // Ends the connection, any attempt or any reconnection wait; closed follows at
    // once without an error. Does nothing while disconnected.
    void stop();

    // Delivers the first argument of every invocation of method, decoded as T; one
    // that does not decode is dropped. Method names match without regard to case, and
    // a new handler for a name replaces the old one.
    template <HubDecodable T> void on(const QString& method, std::function<void(const T&)> handler)
    {
        onArguments(method, [handler = std::move(handler)](const QJsonArray& arguments) {
            const std::optional<T> value = T::fromJson(
                arguments.isEmpty() ? QJsonValue(QJsonValue::Undefined) : arguments.at(0));
            if (!value)
                return false;
            if (handler)
                handler(*value);
            return true;
        });
    }
    void onArguments(const QString& method, ArgumentsHandler handler);
    void off(const QString& method);

    // Invokes method with one argument. completion gets nullopt when the server
    // completed it, or an error (server error, connection lost, not connected).
    void invoke(const QString& method, const QJsonValue& argument, Completion completion);

private:
    void beginAttempt();
    void negotiate(const QUrl& target, const HttpHeaders& headers, int redirects);
    void openTransport(const QUrl& target, const HttpHeaders& headers, const HubNegotiation& n);
    void attemptFailed(const QString& error);
    void transportClosed(const QString& error);
    void receive(const QByteArray& data);
    void handshakeCompleted();
    void handleMessage(const HubMessage& message);
    void handleInvocation(const HubMessage& message);
    void connectionLost(const QString& error);
    void scheduleRetry(const QString& lastError);
    void closeWith(const std::optional<QString>& error);
    void teardown();
    void failPending(const QString& error);
    void sendRecord(const QByteArray& record);
    void armKeepAlive();
    void armServerTimeout();
    HttpHeaders currentHeaders() const;
    void setState(State state);

    QUrl hubUrl;
    HubLog log;
    Clock* clock;
    HubConnectionDelegate* delegate = nullptr;
    QList<int> reconnectIntervals;
    HttpHeaders fixedHeaders;
    HeaderProvider headerProvider;
    int keepAliveMs = defaultKeepAliveMs;
    int serverTimeoutMs = defaultServerTimeoutMs;
    int handshakeTimeoutMs = defaultHandshakeTimeoutMs;

    State current = State::Disconnected;
    // Bumped whenever an attempt or a connection ends, so that late callbacks of it
    // find a different number and do nothing.
    quint64 generation = 0;
    bool handshaken = false;
    int retryIndex = 0;
    std::optional<QString> connectionIdValue;
    QPointer<HttpCall> negotiateReply;
    HubTransport* transport = nullptr;
    HubRecordBuffer buffer;
    qint64 lastSent = 0;
    qint64 lastReceived = 0;
    Clock::Handle attemptTimer;
    Clock::Handle retryTimer;
    Clock::Handle keepAliveTimer;
    Clock::Handle serverTimeoutTimer;
    QHash<QString, ArgumentsHandler> handlers; // by lower-case method name
    QHash<QString, Completion> pending; // by invocation id
    quint64 nextInvocationId = 1;
};
