#pragma once

#include "app/core/DriverLocation.h"
#include "maps/core/LocationManagerHelper.h"
#include "platform/Clock.h"
#include "prebook/core/OfferTripCodableModel.h"

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class DriverMainPresenter;
class DriverMainPresenterDelegate;

// The captain's background loop, one for the whole run. While the user is in captain
// mode it reports the captain's position to the server and the hub, learns whether he
// has a started trip, keeps the home's current-trip button and airport queue place
// fresh, and fetches instant offers near him. It reports through the captain home's
// presenter and that presenter's screen; without them reports are dropped. Main
// thread only.
class TripManager : public QObject {
    Q_OBJECT
public:
    static constexpr int tickMs = 30'000;

    static TripManager& shared();

    // The captain is available for instant trips.
    bool isEnabledToReceiveTrips = false;
    bool hasRunningTrip = false;
    qint64 tripId = 0; // the started trip; 0 when none
    bool isFirstTime = true;
    QPointer<DriverMainPresenter> delegate;

    // What the loop needs of the app shell, installed at start (before the loop
    // exists): the hub's position message (false when there is no connection) and the
    // offer popup over the top-most screen.
    struct ShellHooks {
        std::function<bool(const DriverLocation&)> sendDriverLocation;
        std::function<void(const QList<OfferTripCodableModel>&)> showOfferTripPopup;
    };
    static void setShellHooks(ShellHooks hooks) { shellHooks() = std::move(hooks); }

    // The three 30-second timers; an earlier start's timers are replaced.
    void startTimers();
    // Timers and location updates stop; flags, trip id and delegate stay.
    void stopAll();

    void checkDriverStartedTrip();
    // The location service's one handler.
    void handleLocationUpdate(const LocationManagerHelper::Result& result);
    void postCurrentLocation(const QGeoCoordinate& location);
    void sendDriverLocation(qint64 tripId);
    void getNearbyOfferTrips(double latitude, double longitude);
    void getCurrentrunningTripForDriver(bool ignored = false);
    // The next position fix, once, while target lives; a failure is ignored.
    void requestSingleLocation(QObject* target, std::function<void(QGeoCoordinate)> onLocation);

    // Airport queue: the first zone the captain stands in, then a place in its queue.
    void registerInQueue();
    void getReservedPlace();

    // Whether a push of the server may make the loop act: only for a logged-in captain,
    // and a position report also needs availability or a started trip.
    bool acceptsPush(bool positionReport) const;

private:
    TripManager();
    static bool isCaptain();
    DriverMainPresenterDelegate* screen() const;
    void reserve(qint64 airportId, const QGeoCoordinate& at);
    void reportQueue(bool hasPlace, std::optional<qint64> placeNumber, bool isNil);
    void reportQueueError(const QString& message);
    void enableQueueButtons();
    void repeat(Clock::Handle& timer, void (TripManager::*tick)());
    void tripCheckTick();
    void currentTripTick();
    void queueCheckTick();

    static ShellHooks& shellHooks()
    {
        static ShellHooks hooks;
        return hooks;
    }
    Clock::Handle tripCheckTimer;
    Clock::Handle currentTripTimer;
    Clock::Handle queueCheckTimer;
};
