#pragma once

#include "platform/Location.h"

#include <QList>
#include <QObject>
#include <QString>

// The device's location hardware and permission state, shared by every
// LocationManager. Signals are emitted on the main thread; managers pass them on to
// their delegates a main-loop turn later.
class LocationBackend : public QObject {
    Q_OBJECT
public:
    // The platform's authorization statuses.
    enum AuthorizationStatus {
        notDetermined = 0,
        restricted = 1,
        denied = 2,
        authorizedAlways = 3,
        authorizedWhenInUse = 4,
    };
    static bool isAuthorized(int status)
    {
        return status == authorizedAlways || status == authorizedWhenInUse;
    }

    using QObject::QObject;

    // The device backend on first use; tests install their own (the caller keeps
    // ownership, nullptr goes back to the device).
    static LocationBackend& shared();
    static void setShared(LocationBackend* backend);

    virtual bool servicesEnabled() const = 0;
    virtual int authorizationStatus() const = 0;
    // Asks the user; the answer arrives as authorizationChanged. Does nothing unless
    // the status is notDetermined.
    virtual void requestWhenInUseAuthorization() = 0;
    // A manager wants fixes (accuracy in metres, negative for best; distance filter in
    // metres, negative for none). The hardware runs while any manager is started.
    virtual void start(const QObject* manager, double accuracy, double distanceFilter) = 0;
    virtual void stop(const QObject* manager) = 0;

Q_SIGNALS:
    void locationsUpdated(const QList<Location>& locations);
    void failed(const QString& error);
    void authorizationChanged(int status);
};
