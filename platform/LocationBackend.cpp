/*
 * Chooses the location backend: an installed override first, else one device backend made on
 * demand.
 */
#include "platform/LocationBackend.h"

#include "platform/AppLifetime.h"
#include "platform/DeviceLocationBackend.h"

#include <QPointer>

namespace {
LocationBackend*& sharedOverride()
{
    static LocationBackend* backend = nullptr;
    return backend;
}
} // namespace

LocationBackend& LocationBackend::shared()
{
    if (LocationBackend* backend = sharedOverride())
        return *backend;
    // QPointer turns null when the device is deleted, so a later call makes a new one.
    static QPointer<DeviceLocationBackend> device;
    if (!device) {
        device = new DeviceLocationBackend;
        AppLifetime::releaseWithApp(device);
    }
    return *device;
}

void LocationBackend::setShared(LocationBackend* backend)
{
    sharedOverride() = backend;
}
