/*
 * Keeps one hub connection and turns its messages into popups and notifications. The first start
 * builds the connection and then calls itself again to open it; the hub reports back through the
 * delegate methods, which move the state that start checks. The message handlers are registered
 * once the connection has opened. The state, the subscribed flag and the generation counter are
 * plain members without a lock, so all calls belong on one thread.
 */
#include "app/SocketManager.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "net/APIConstants.h"
#include "net/KeychainService.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"

#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QUrl>
#include <cmath>

Q_LOGGING_CATEGORY(signalrLog, "tavro.signalr", QtInfoMsg)

namespace {
// How the platform writes an optional integer.
QString describe(const std::optional<qint64>& value)
{
    // A value of 5 gives "Optional(5)"; an absent one gives "nil".
    return value ? QStringLiteral("Optional(%1)").arg(*value) : QStringLiteral("nil");
}

// How the platform writes a double: the shortest text that reads back the same,
// with ".0" on whole numbers, so that a position keeps every digit in the log.
QString describe(double value)
{
    // 30 is first written as "30" and becomes "30.0", while 31.25 stays as it is. Infinities and
    // NaN get no suffix.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// Only the trip id: the offer carries the passenger's name and picture, which have
// no place in a log.
QString describe(const OfferTripCodableModel& offer)
{
    OfferTripCodableModel logged;
    logged.id = offer.id;
    return QStringLiteral("OfferTripCodableModel(")
        + QString::fromUtf8(QJsonDocument(logged.toJson()).toJson(QJsonDocument::Compact))
        + QLatin1Char(')');
}
} // namespace

QString SocketManager::stateName(ConnectionState value)
{
    // There is no default branch, so a compiler can warn when a new state has no name here.
    switch (value) {
    case ConnectionState::disconnected:
        return QStringLiteral("disconnected");
    case ConnectionState::connecting:
        return QStringLiteral("connecting");
    case ConnectionState::connected:
        return QStringLiteral("connected");
    case ConnectionState::reconnecting:
        return QStringLiteral("reconnecting");
    }
    return QString();
}

SocketManager& SocketManager::shared()
{
    // The instance is created on first use and never deleted, so no destructor runs during program
    // exit.
    static SocketManager* instance = new SocketManager();
    return *instance;
}

SocketManager::SocketManager() = default;

void SocketManager::log(const QString& line)
{
    // Errors come from the hub client; the sanitizer is a last guard for credentials.
    qCInfo(signalrLog).noquote() << HubLog::sanitize(line);
}

void SocketManager::start()
{
    if (!AppUser::shared().isLogin())
        return;
    // buildConnection calls start again after storing the connection, so the second pass goes
    // beyond this branch. When the address is unusable nothing is stored and start is not called
    // again, which keeps the two from looping.
    if (!connection) {
        buildConnection();
        return;
    }
    if (state != ConnectionState::disconnected) {
        log(QStringLiteral("SignalR: ⚠️ Hub already ") + stateName(state)
            + QStringLiteral(", skipping start()"));
        return;
    }
    // The state changes before the call is queued, so a second start in the meantime is refused.
    state = ConnectionState::connecting;
    log(QStringLiteral("SignalR: 🔌 Starting SignalR connection..."));
    // If this start notes generation 3 and stop raises it to 4, the queued call finds 3 against 4
    // and does nothing. The state alone would not tell them apart, because a newer start may have
    // set it back to connecting.
    const quint64 startedIn = generation;
    QPointer<HubConnection> target = connection;
    Dispatch::main(
        [this, target, startedIn] {
            // A stop or reset queued after this start wins.
            if (target && target == connection && generation == startedIn
                && state == ConnectionState::connecting)
                target->start();
        },
        this);
}

void SocketManager::buildConnection()
{
    if (connection)
        return;
    const QUrl url(APIConstants::apiOrigin() + QLatin1Char('/') + tripHubName, QUrl::StrictMode);
    // Strict parsing can still accept an address without a host or with another scheme, so both
    // are checked as well.
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == u"http" || url.scheme() == u"https");
    if (!usable)
        return;
    auto* hub = new HubConnection(url, this);
    hub->setLogLevel(HubLogLevel::Debug);
    hub->setReconnectIntervals(reconnectPolicy());
    configureHttpOptions(*hub);
    // The delegate is set before start so that the outcome of the opening is reported here.
    hub->setDelegate(this);
    connection = hub;
    start();
}

void SocketManager::configureHttpOptions(HubConnection& hub) const
{
    // The token is read only while the connection is built. A token stored later is not picked up
    // by stop and start; it takes a reset. Without a token the connection is still built, with no
    // authorization header.
    const std::optional<QString> token = KeychainService::load(KeychainService::userTokenKey);
    if (!token)
        return;
    hub.setHeaders({ { QByteArray(APIConstants::authorizationHeader),
        QByteArray(APIConstants::bearerPrefix) + token->toUtf8() } });
}

void SocketManager::stop()
{
    if (!connection)
        return;
    log(QStringLiteral("SignalR: 🛑 Disconnecting from hub"));
    // Cancels a start that is still queued; the state below is set at once, without waiting for
    // the hub to report the close.
    ++generation;
    connection->stop();
    state = ConnectionState::disconnected;
    subscribed = false;
}

void SocketManager::reset()
{
    ++generation;
    if (HubConnection* old = connection.data()) {
        // Detached first: a reset writes nothing, not even the close.
        old->setDelegate(nullptr);
        old->stop();
        // Cleared by hand because deleteLater leaves the object alive until the event loop runs,
        // and the QPointer would go on pointing to it. Deferred deletion also allows a reset from
        // inside one of the hub's own callbacks.
        connection = nullptr;
        old->deleteLater();
    }
    state = ConnectionState::disconnected;
    subscribed = false;
}

void SocketManager::subscribeToEvents()
{
    // The flag keeps a repeated opened call from registering the handlers twice. A reset clears it
    // because the next connection object starts without handlers.
    if (subscribed || !connection)
        return;
    connection->on<OfferTripCodableModel>(receiveTripRequest,
        [this](const OfferTripCodableModel& offer) { onReceiveTripRequest(offer); });
    connection->on<UpdateTripForHub>(
        receiveTripUpdate, [this](const UpdateTripForHub& update) { onReceiveTripUpdate(update); });
    connection->on<DriverLocation>(receiveDriverLocation,
        [this](const DriverLocation& location) { onReceiveDriverLocation(location); });
    subscribed = true;
}

void SocketManager::sendDriverLocation(const DriverLocation& location)
{
    if (!connection)
        return;
    // The reply may come after this object is gone, so the callback holds a guarded pointer
    // instead of a plain one.
    QPointer<SocketManager> self(this);
    connection->invoke(
        sendDriverLocationMethod, location.toJson(), [self](const std::optional<QString>& error) {
            if (self)
                self->onSendDriverLocationCompleted(error);
        });
}

void SocketManager::onReceiveTripRequest(const OfferTripCodableModel& offer)
{
    log(QStringLiteral("SignalR: Received trip request: ") + describe(offer));
    Coordinator::showOfferTripPopupOnTop({ offer });
}

void SocketManager::onReceiveTripUpdate(const UpdateTripForHub& update)
{
    log(QStringLiteral("SignalR: Received trip Update: ") + describe(update.tripStatusId));
    NotificationCenter::shared().post(
        AppNotificationNames::updateTripStatus, QVariant::fromValue(update));
}

void SocketManager::onReceiveDriverLocation(const DriverLocation& location)
{
    log(QStringLiteral("SignalR: ReceiveDriverLocation : ") + describe(location.latitude)
        + QStringLiteral(" , ") + describe(location.longitude));
    NotificationCenter::shared().post(
        AppNotificationNames::updateDriverLocation, QVariant::fromValue(location));
}

void SocketManager::onSendDriverLocationCompleted(const std::optional<QString>& error)
{
    if (error)
        log(QStringLiteral("SignalR: ❌ Error sending location: ") + *error);
    else
        log(QStringLiteral("SignalR: 📍 Location sent successfully"));
}

void SocketManager::opened(const std::optional<QString>& connectionId)
{
    state = ConnectionState::connected;
    log(QStringLiteral("SignalR: ✅ connectionDidOpen : ")
        + connectionId.value_or(QStringLiteral("nil")));
    // Registration is queued, so isSubscribedToEvents can still be false just after the state has
    // become connected.
    Dispatch::main([this] { subscribeToEvents(); }, this);
}

void SocketManager::failedToOpen(const QString& error)
{
    // Back to disconnected, so a later start may try again with the same connection object.
    state = ConnectionState::disconnected;
    log(QStringLiteral("SignalR: ❌ connectionDidFailToOpen : ") + error);
}

void SocketManager::closed(const std::optional<QString>& error)
{
    state = ConnectionState::disconnected;
    if (error)
        log(QStringLiteral("SignalR: ❌ connectionDidClose with error : ") + *error);
    else
        log(QStringLiteral("SignalR: 🛑 connectionDidClose normally"));
}

void SocketManager::willReconnect(const QString& error)
{
    // start refuses to run in this state, which leaves the retries to the hub client.
    state = ConnectionState::reconnecting;
    log(QStringLiteral("SignalR: ⚠️ connectionWillReconnect : ") + error);
}

void SocketManager::reconnected()
{
    // The handlers are not registered again here, since the connection object is the same one.
    state = ConnectionState::connected;
    log(QStringLiteral("SignalR: 🔄 connectionDidReconnect"));
}
