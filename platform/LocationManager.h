#pragma once

#include "platform/Location.h"
#include "platform/LocationManagerDelegate.h"

#include <QObject>
#include <QPointer>
#include <optional>

class LocationBackend;

// The phone's location manager: one client of the shared LocationBackend with its
// own accuracy, distance filter and delegate. Everything happens on the main thread;
// the delegate hears of fixes, failures and authorization changes a turn later.
class LocationManager : public QObject {
    Q_OBJECT
public:
    static constexpr double accuracyBest = -1;
    static constexpr double distanceFilterNone = -1;

    explicit LocationManager(QObject* parent = nullptr);
    ~LocationManager() override;

    double desiredAccuracy = accuracyBest;
    // Fixes closer than this (metres) to the last one delivered are held back.
    double distanceFilter = distanceFilterNone;

    LocationManagerDelegate* delegate() const { return delegateObject; }
    // The delegate is not owned. Setting the first one queues one authorization
    // callback, as the phone does.
    void setDelegate(LocationManagerDelegate* delegate);

    int authorizationStatus() const;
    void requestWhenInUseAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return updating; }
    static bool locationServicesEnabled();

private:
    LocationBackend& backend() const;
    void bind(LocationBackend& backend) const;
    void receive(const QList<Location>& locations);
    void fail(const QString& error);
    void authorizationChanged();

    LocationManagerDelegate* delegateObject = nullptr;
    bool delegateWasSet = false;
    bool updating = false;
    std::optional<Location> lastDelivered;
    mutable QPointer<LocationBackend> bound;
};
