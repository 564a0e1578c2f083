/*
 * Joins the device's location manager, a repeating timer and one installed handler. A new fix
 * arrives through the delegate methods, is stored in lastKnownLocation and goes out as a signal;
 * the handler gets the stored fix on the next timer tick, and errors through report().
 * startUpdating() starts both the updates and the timer, stopUpdating() ends both, and a change of
 * authorization can trigger either.
 */
#include "maps/core/LocationManagerHelper.h"

#include "auth/core/AppUser.h"
#include "net/NetHooks.h"
#include "platform/LocationBackend.h"

#include <QPointer>
#include <cmath>

QString LocationManagerHelper::LocationError::key() const
{
    switch (value) {
    case unauthorized:
        return QStringLiteral("location_permission_denied");
    case restricted:
        return QStringLiteral("location_restricted");
    case notDetermined:
        return QStringLiteral("location_permission_not_determined");
    case locationServicesDisabled:
        return QStringLiteral("location_services_disabled");
    case noLocationAvailable:
        return QStringLiteral("location_unavailable");
    case timeout:
        return QStringLiteral("location_timeout");
    }
    return {};
}

QString LocationManagerHelper::LocationError::description() const
{
    return NetHooks::tr(key());
}

LocationManagerHelper& LocationManagerHelper::shared()
{
    // Allocated and never deleted, so static destruction at exit does not touch it.
    static LocationManagerHelper* instance = new LocationManagerHelper;
    return *instance;
}

LocationManagerHelper::LocationManagerHelper()
{
    makeManager();
}

void LocationManagerHelper::makeManager()
{
    // Deleting null does nothing, so the first call, from the constructor, takes the same path as
    // reset().
    delete manager;
    manager = new LocationManager(this);
    manager->desiredAccuracy = LocationManager::accuracyBest;
    manager->setDelegate(this);
}

void LocationManagerHelper::reset()
{
    timer.cancel();
    timer = {};
    lastKnownLocation.reset();
    tickCounter = 0;
    interval = 30;
    locationUpdateHandler = {};
    makeManager();
}

void LocationManagerHelper::report(const LocationError& error)
{
    if (locationUpdateHandler)
        locationUpdateHandler(error);
}

void LocationManagerHelper::requestAuthorizationAndStart()
{
    if (!LocationManager::locationServicesEnabled()) {
        report(LocationError::locationServicesDisabled);
        return;
    }
    switch (manager->authorizationStatus()) {
    case LocationBackend::notDetermined:
        // The user's answer comes later through locationManagerDidChangeAuthorization(), which
        // then calls startUpdating() or stopUpdating().
        manager->requestWhenInUseAuthorization();
        manager->startUpdatingLocation();
        break;
    case LocationBackend::authorizedAlways:
    case LocationBackend::authorizedWhenInUse:
        // Starts the updates alone; the timer is started by startUpdating().
        manager->startUpdatingLocation();
        break;
    case LocationBackend::restricted:
        report(LocationError::restricted);
        break;
    case LocationBackend::denied:
        report(LocationError::unauthorized);
        break;
    default:
        break;
    }
}

void LocationManagerHelper::startUpdating()
{
    if (!LocationManager::locationServicesEnabled()) {
        report(LocationError::locationServicesDisabled);
        return;
    }
    if (LocationBackend::isAuthorized(manager->authorizationStatus())) {
        manager->startUpdatingLocation();
        // The interval is read at this moment, so a new value takes effect at the next start. A
        // repeated call begins the period anew.
        startTimer(interval);
        return;
    }
    report(LocationError::unauthorized);
}

void LocationManagerHelper::stopUpdating()
{
    manager->stopUpdatingLocation();
    tickCounter = 0;
    timer.cancel();
    timer = {};
}

LocationManagerHelper::Result LocationManagerHelper::currentLocation()
{
    if (!LocationManager::locationServicesEnabled())
        return LocationError::locationServicesDisabled;
    // Restricted, denied and undecided all come back as unauthorized here.
    if (!LocationBackend::isAuthorized(manager->authorizationStatus()))
        return LocationError::unauthorized;
    if (!lastKnownLocation)
        return LocationError::noLocationAvailable;
    // Counts the fixes handed out by this method; failed reads return earlier, and timer ticks do
    // not add to it.
    ++tickCounter;
    return *lastKnownLocation;
}

void LocationManagerHelper::startTimer(double seconds)
{
    tickCounter = 0;
    timer.cancel();
    timer = {};
    // A period the clock cannot wait (zero, negative, not a number) would spin.
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    // Capped before the cast, as a larger value would not fit an int: 30 seconds give 30000 ms,
    // while 3000000 seconds would give 3000000000 ms and are cut to 2147483647.
    scheduleTick(int(std::min(seconds * 1000.0, 2147483647.0)));
}

void LocationManagerHelper::scheduleTick(int ms)
{
    timer = Clock::shared().schedule(ms, this, [this, ms] {
        // The next tick is set up before this one is handled, so a handler that calls
        // stopUpdating() cancels it. In the other order the timer would start again after the
        // stop.
        scheduleTick(ms);
        handleTimerTick();
    });
}

void LocationManagerHelper::handleTimerTick()
{
    if (AppUser::shared().isLogin()) {
        // The timer goes on without a handler, so one installed later is served at the next tick.
        if (!locationUpdateHandler)
            return;
        if (lastKnownLocation)
            locationUpdateHandler(*lastKnownLocation);
        else
            locationUpdateHandler(LocationError::noLocationAvailable);
        return;
    }
    // The first tick after a logout ends the timer, and a later login does not by itself bring it
    // back.
    tickCounter = 0;
    timer.cancel();
    timer = {};
}

void LocationManagerHelper::locationManagerDidUpdateLocations(
    LocationManager*, const QList<Location>& locations)
{
    if (locations.isEmpty()) {
        report(LocationError::noLocationAvailable);
        return;
    }
    // Only the last entry of a batch is kept. It is stored before the signal, so a slot that reads
    // lastKnownLocation finds the new fix.
    lastKnownLocation = locations.last();
    Q_EMIT locationUpdates(locations.last());
}

void LocationManagerHelper::locationManagerDidFailWithError(LocationManager*, const QString&)
{
    // The error text is dropped, and the last fix stays available to currentLocation().
    report(LocationError::noLocationAvailable);
}

void LocationManagerHelper::locationManagerDidChangeAuthorization(LocationManager* source)
{
    // A call from any manager but the current one must not start or stop updates.
    if (source != manager)
        return;
    // An undecided status matches neither branch below and changes nothing.
    const int status = manager->authorizationStatus();
    if (status == LocationBackend::restricted || status == LocationBackend::denied) {
        // Stops before reporting, so the handler already finds the timer off.
        stopUpdating();
        report(LocationError::unauthorized);
    } else if (LocationBackend::isAuthorized(status)) {
        startUpdating();
    }
}
