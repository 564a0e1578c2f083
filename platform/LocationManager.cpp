/*
 * Relays the shared backend's signals to one delegate, narrowed by this manager's own state. The
 * signal connections are made lazily: backend() rebinds them whenever the shared instance differs
 * from the bound one. Incoming fixes pass the updating, authorization and distance checks, then a
 * main-loop call hands them over. That call reads the delegate when it runs, so a delegate changed
 * in between takes effect.
 */
#include "platform/LocationManager.h"

#include "platform/Dispatch.h"
#include "platform/LocationBackend.h"

LocationManager::LocationManager(QObject* parent)
    : QObject(parent)
{
}

LocationManager::~LocationManager()
{
    // Goes to the bound backend directly, since backend() could connect this dying object to
    // another instance.
    if (updating && bound)
        bound->stop(this);
}

LocationBackend& LocationManager::backend() const
{
    LocationBackend& current = LocationBackend::shared();
    if (bound != &current)
        bind(current);
    return current;
}

void LocationManager::bind(LocationBackend& backend) const
{
    // Const getters reach this through backend(), but a signal receiver must be non-const.
    auto* self = const_cast<LocationManager*>(this);
    // Without this the former backend's signals would still arrive here.
    if (bound)
        bound->disconnect(self);
    bound = &backend;
    connect(&backend, &LocationBackend::locationsUpdated, self, &LocationManager::receive);
    connect(&backend, &LocationBackend::failed, self, &LocationManager::fail);
    connect(&backend, &LocationBackend::authorizationChanged, self,
        &LocationManager::authorizationChanged);
}

void LocationManager::setDelegate(LocationManagerDelegate* delegate)
{
    // Binds even if nothing else is called, so that later authorization changes reach the
    // delegate.
    backend();
    delegateObject = delegate;
    if (delegate && !delegateWasSet) {
        delegateWasSet = true;
        authorizationChanged();
    }
}

int LocationManager::authorizationStatus() const
{
    return backend().authorizationStatus();
}

void LocationManager::requestWhenInUseAuthorization()
{
    backend().requestWhenInUseAuthorization();
}

void LocationManager::startUpdatingLocation()
{
    LocationBackend& device = backend();
    // Must be set before the check below: fail() drops errors while this is false.
    updating = true;
    device.start(this, desiredAccuracy, distanceFilter);
    const int status = device.authorizationStatus();
    if (!device.servicesEnabled() || status == LocationBackend::restricted
        || status == LocationBackend::denied)
        fail(QStringLiteral("kCLErrorDomain error 1 (denied)"));
}

void LocationManager::stopUpdatingLocation()
{
    if (!updating)
        return;
    updating = false;
    // The first fix after a restart then passes whatever its distance.
    lastDelivered.reset();
    backend().stop(this);
}

bool LocationManager::locationServicesEnabled()
{
    return LocationBackend::shared().servicesEnabled();
}

void LocationManager::receive(const QList<Location>& locations)
{
    if (!updating || !LocationBackend::isAuthorized(backend().authorizationStatus()))
        return;
    QList<Location> batch;
    for (const Location& location : locations) {
        // Distance counts from the last fix let through, not the last one seen: with a filter of
        // 10, fixes at 0, 6 and 12 metres along a line let through 0 and 12.
        if (distanceFilter > 0 && lastDelivered
            && location.distance(*lastDelivered) < distanceFilter)
            continue;
        lastDelivered = location;
        batch.append(location);
    }
    // An empty batch from the device is passed on as it is; one emptied by the filter
    // is not a batch for this manager.
    if (batch.isEmpty() && !locations.isEmpty())
        return;
    Dispatch::main(
        [this, batch] {
            // Updating may have been stopped since the call was queued.
            if (updating && delegateObject)
                delegateObject->locationManagerDidUpdateLocations(this, batch);
        },
        this);
}

void LocationManager::fail(const QString& error)
{
    if (!updating)
        return;
    Dispatch::main(
        [this, error] {
            if (delegateObject)
                delegateObject->locationManagerDidFailWithError(this, error);
        },
        this);
}

void LocationManager::authorizationChanged()
{
    Dispatch::main(
        [this] {
            if (delegateObject)
                delegateObject->locationManagerDidChangeAuthorization(this);
        },
        this);
}
