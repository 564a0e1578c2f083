#pragma once

#include "platform/Location.h"

#include <QList>
#include <QString>

class LocationManager;

// What a LocationManager tells its delegate, always on a later main-loop turn.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    // A batch of fixes, oldest first; it may be empty.
    virtual void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations)
    {
        (void)manager;
        (void)locations;
    }
    virtual void locationManagerDidFailWithError(LocationManager* manager, const QString& error)
    {
        (void)manager;
        (void)error;
    }
    virtual void locationManagerDidChangeAuthorization(LocationManager* manager) { (void)manager; }
};
