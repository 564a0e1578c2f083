/*
 * Declares the state and entry points of the live ride's logic. A map screen creates the object
 * with a trip and a side, calls setDelegate() and then viewDidLoad(), and afterwards passes the
 * user's taps on. When told to lay itself out, the screen reads the public fields and tripInfo()
 * back. The private methods carry the flow from a timer or a reply to the screen.
 */
#pragma once

#include "app/core/DriverLocation.h"
#include "app/core/ScreenRef.h"
#include "app/core/UpdateTripForHub.h"
#include "maps/core/Legs.h"
#include "net/UberRoutes.h"
#include "platform/Clock.h"
#include "rides/UberMapPresenterDelegate.h"
#include "rides/core/DrawnRouteType.h"
#include "rides/core/MapMarker.h"
#include "rides/core/UberTripInfo.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QObject>
#include <functional>
#include <optional>

class CustomAPIError;
class URLRequestBuilder;

// The live ride's presenter, for the captain or the passenger: it keeps the trip record
// current from the hub, its own polling and the replies to the ride's actions, and
// tells the map screen what to show in each status.
class UberMapPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int driverLocationMs = 30000;
    // The slower of the two intervals, 2 minutes against 30 seconds, and counted anew after a
    // reply.
    static constexpr int tripUpdateMs = 120000;

    UberMapPresenter(
        const TripDetailsCodableModel& trip, bool isCurrentUserDriver, QObject* parent = nullptr);
    ~UberMapPresenter() override;

    // The screen, held weakly; the presenter never owns it.
    UberMapPresenterDelegate* delegate() const { return screen(); }
    void setDelegate(QObject* screen);

    // Filled by the constructor, yet tested before use, as are the optional ids inside it.
    std::optional<TripDetailsCodableModel> tripDetails;
    QString screenTitle;
    // Fixed for the presenter's life; it picks the layout, the source of the captain's position
    // and the list to refresh at the end.
    const bool isCurrentUserDriver;
    // Distance and duration of the last loaded route; a failed load leaves them as they were.
    std::optional<Legs> legs;
    // The leg last requested, which may not be on the map yet.
    DrawnRouteType currentDrawnRoute = DrawnRouteType::none;

    void viewDidLoad();
    void arrivedToPickup();
    void changeTripStatus(qint64 statusId);
    void cancelTrip(qint64 reasonId);
    void sendCancelRequest(const UberRoutes& route, const QString& reasonText, bool logsAnalytics);
    void handleTripUpdate(const UpdateTripForHub& update);

    std::optional<Location> sourceLocation() const;
    std::optional<Location> destinationLocation() const;
    UberTripInfo tripInfo() const;
    std::optional<QDateTime> arrivedDate() const;
    ReservationForDrivers firstReservation() const;

    void callCaptain();
    void callPassenger();
    void openChatWithCaptain();
    void openChatWithPassenger();

    bool isDriverLocationTimerRunning() const { return driverLocationTimer.isPending(); }
    // Also false while a trip request is open, since sendTripRequest() cancels the timer until the
    // reply.
    bool isTripUpdateTimerRunning() const { return tripUpdateTimer.isPending(); }

    // The ticks of the two timers, as they run.
    void driverLocationTick();
    void tripUpdateTick();

private:
    UberMapPresenterDelegate* screen() const;
    void startDriverLocationTimer();
    void startTripUpdateTimer();
    void stopTimers();
    void refreshDriverPosition(std::function<void(const std::optional<MapMarker>&)> done);
    void refresh();
    void loadRoute(
        const std::optional<QString>& address, const Location& driver, const Location& target);
    void routeLoaded(const Legs& leg, const std::optional<QString>& points, const Location& driver,
        const Location& target);
    void showRouteInfo();
    void sendTripRequest(const URLRequestBuilder& route, bool showsLoader);
    void updateTrip(const TripDetailsCodableModel& record);
    void applyTripStatus(qint64 status);
    void postTripListsRefresh();
    void didUpdateDriverLocation(const DriverLocation& location);
    qint64 statusOrPending() const;

    // Held weakly, so screen() can return nullptr at any call.
    ScreenRef<UberMapPresenterDelegate> screenRef;
    Clock::Handle driverLocationTimer;
    Clock::Handle tripUpdateTimer;
};
