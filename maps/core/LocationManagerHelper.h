#pragma once

#include "platform/Clock.h"
#include "platform/Location.h"
#include "platform/LocationManager.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

// The app's single source of the device position: one location manager at best
// accuracy, the last fix, a stream of new fixes, and a re-delivery of the last fix
// to one installed handler every `interval` seconds while a user is logged in.
// Main thread only.
class LocationManagerHelper : public QObject, private LocationManagerDelegate {
    Q_OBJECT
public:
    class LocationError {
    public:
        enum Case {
            unauthorized,
            restricted,
            notDetermined,
            locationServicesDisabled,
            noLocationAvailable,
            timeout,
        };
        LocationError(Case value)
            : value(value)
        {
        }
        Case value;
        // The localized text of the case's key.
        QString description() const;
        QString key() const;
        bool operator==(const LocationError&) const = default;
    };
    using Result = std::variant<Location, LocationError>;
    using Handler = std::function<void(const Result&)>;

    static LocationManagerHelper& shared();

    // Users read and write these directly. The handler slot holds one callback: the
    // last installer wins.
    LocationManager* const& locationManager = manager;
    std::optional<Location> lastKnownLocation;
    qint64 tickCounter = 0;
    double interval = 30;
    Handler locationUpdateHandler;

    void requestAuthorizationAndStart();
    void startUpdating();
    void stopUpdating();
    Result currentLocation();
    bool isTimerRunning() const { return timer.isPending(); }

    // Back to the state at creation, with a new location manager (for a fresh run in
    // tests).
    void reset();

Q_SIGNALS:
    // Every new fix; never a failure or an end.
    void locationUpdates(const Location& location);

private:
    LocationManagerHelper();
    void makeManager();
    void report(const LocationError& error);
    void startTimer(double seconds);
    void scheduleTick(int ms);
    void handleTimerTick();

    void locationManagerDidUpdateLocations(
        LocationManager* manager, const QList<Location>& locations) override;
    void locationManagerDidFailWithError(LocationManager* manager, const QString& error) override;
    void locationManagerDidChangeAuthorization(LocationManager* manager) override;

    LocationManager* manager = nullptr;
    Clock::Handle timer;
};
