#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

// The captain trip loop. Until the ride subsystem lands it only records what it is
// asked, so that routing can be followed; a location request is answered by
// deliverLocation().
class TripManager : public QObject {
    Q_OBJECT
public:
    static TripManager& shared();

    // Delivers the next location fix once, on the main queue, while target lives.
    void requestSingleLocation(QObject* target, std::function<void(QGeoCoordinate)> completion);
    void postCurrentLocation(const QGeoCoordinate& location);
    void getNearbyOfferTrips(double latitude, double longitude);
    void stopAll();

    std::optional<qint64> currentTripId;
    // Whether a captain's trip is under way (the mode switch is blocked meanwhile).
    bool hasRunningTrip = false;

    // For the stand-in: hands a fix to the waiting requests.
    void deliverLocation(const QGeoCoordinate& location);
    QStringList calls() const { return recorded; }
    void clearCalls() { recorded.clear(); }

private:
    struct Waiting {
        QPointer<QObject> target;
        std::function<void(QGeoCoordinate)> completion;
    };
    QList<Waiting> waiting;
    QStringList recorded;
};
