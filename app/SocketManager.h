#pragma once

#include "app/core/DriverLocation.h"
#include "app/core/UpdateTripForHub.h"
#include "platform/HubConnection.h"
#include "prebook/core/OfferTripCodableModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

// The app's one connection to the server's realtime trip hub. It receives instant
// trip offers (the captain's incoming-offer popup), trip updates and the captain's
// position, and sends the captain's position back. Main thread only.
class SocketManager : public QObject, private HubConnectionDelegate {
    Q_OBJECT
public:
    enum class ConnectionState { disconnected, connecting, connected, reconnecting };
    static QString stateName(ConnectionState state);

    static inline const QString tripHubName = QStringLiteral("tripHub");
    static inline const QString receiveTripRequest = QStringLiteral("ReceiveTripRequest");
    static inline const QString receiveTripUpdate = QStringLiteral("ReceiveTripUpdate");
    static inline const QString receiveDriverLocation = QStringLiteral("ReceiveDriverLocation");
    static inline const QString sendDriverLocationMethod = QStringLiteral("SendDriverLocation");

    // Waits before each reconnection attempt once an open connection is lost.
    static QList<int> reconnectPolicy() { return { 0, 2000, 10000, 30000 }; }

    static SocketManager& shared();

    // Opens the connection for the logged-in user; nothing without one. A start
    // while connecting, connected or reconnecting is refused (and logged).
    void start();
    // Closes the connection and keeps the connection object.
    void stop();
    // Closes and drops the connection object, so that the next start builds a new
    // one with the token stored then.
    void reset();

    // The current connection object: absent before the first start and after a reset.
    // Read it to register handlers or invoke; never keep it.
    HubConnection* hubConnection() const { return connection; }
    ConnectionState connectionState() const { return state; }
    bool isSubscribedToEvents() const { return subscribed; }

    // "SendDriverLocation" with one position, completed by onSendDriverLocationCompleted;
    // does nothing without a connection object, whatever its state.
    void sendDriverLocation(const DriverLocation& location);

    // The handlers of the three server messages (the live ride map registers the
    // last two again on the shared connection).
    void onReceiveTripRequest(const OfferTripCodableModel& offer);
    void onReceiveTripUpdate(const UpdateTripForHub& update);
    void onReceiveDriverLocation(const DriverLocation& location);
    void onSendDriverLocationCompleted(const std::optional<QString>& error);

private:
    SocketManager();

    void buildConnection();
    void configureHttpOptions(HubConnection& hub) const;
    void subscribeToEvents();
    static void log(const QString& line);

    void opened(const std::optional<QString>& connectionId) override;
    void failedToOpen(const QString& error) override;
    void closed(const std::optional<QString>& error) override;
    void willReconnect(const QString& error) override;
    void reconnected() override;

    QPointer<HubConnection> connection;
    ConnectionState state = ConnectionState::disconnected;
    bool subscribed = false;
    // Bumped by stop and reset, so that a start still queued from before does nothing.
    quint64 generation = 0;
};
