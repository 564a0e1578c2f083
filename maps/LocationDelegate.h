#pragma once

#include "platform/LocationManagerDelegate.h"

#include <QObject>
#include <functional>

class ViewController;

// The delegate of a screen's own location manager: passes the manager's callbacks
// on to the installed callbacks, and offers the two warnings that lead to the
// app's settings page.
class LocationDelegate : public QObject, public LocationManagerDelegate {
    Q_OBJECT
public:
    using QObject::QObject;

    std::function<void(const Location&)> locationCallback;
    std::function<void(const QString&)> locationError;
    std::function<void(int)> authorizationChangeCallBack;

    void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations) override;
    void locationManagerDidFailWithError(LocationManager* manager, const QString& error) override;
    void locationManagerDidChangeAuthorization(LocationManager* manager) override;

    void showLocationServiceRequiredAlert(ViewController* screen);
    void showLocationTurnedOffAlert(ViewController* screen);
};
