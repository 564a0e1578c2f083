#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class DevState;
class QTimer;

// The instant ride's other side: a simulated captain who takes a posted offer, drives
// to the pickup, waits, drives to the destination and ends the trip, each change sent
// to the passenger over the hub. Tests drive it step by step; with simulation on (the
// demo) it acts on its own timers.
class DevRidesRoad : public QObject {
    Q_OBJECT
public:
    static constexpr int simulatedCaptain = 3;
    static constexpr int acceptDelayMs = 8000;
    static constexpr int stepMs = 3000;
    static constexpr int startDelayMs = 5000;
    static constexpr int pickupSteps = 13; // about 40 s at one step every 3 s
    static constexpr int rideSteps = 20; // about 60 s
    static constexpr double approachMetres = 2000;

    DevRidesRoad(DevState& state, std::function<QString()> origin);
    ~DevRidesRoad() override;

    void setSimulating(bool on);
    bool isSimulating() const { return simulating; }

    // Told by the offer post: with simulation on, the captain takes it 8 s later.
    void offerPosted(qint64 tripId);
    // The simulated captain takes the open offer; false for a trip that is no open offer.
    bool accept(qint64 tripId);
    // A real captain (a sample user) takes the open offer instead; nothing moves by itself.
    bool assign(qint64 tripId, int captainId);
    // One move along the current leg; reaching the pickup is the arrival, reaching the
    // destination the end of the trip.
    bool step(qint64 tripId);
    bool arrive(qint64 tripId);
    bool start(qint64 tripId);
    bool finish(qint64 tripId);
    // The captain's last point on the trip.
    std::optional<QPair<double, double>> position(qint64 tripId) const;
    // The passenger cancelled: the simulation of that trip stops.
    void forget(qint64 tripId);

    void reset();

    // The address a trip record gives for the route between two points (the local
    // server's Directions-shaped "route").
    QString routeAddress(double fromLat, double fromLng, double toLat, double toLng) const;

private:
    struct Ride {
        int captain = 0;
        int passenger = 0;
        QList<QPair<double, double>> leg;
        int index = 0;
        bool started = false;
        bool simulated = false;
    };

    bool take(qint64 tripId, int captainId, bool simulated);
    QJsonObject driverOf(int captainId) const;
    void tellPassenger(const QJsonObject& trip);
    void sendPosition(qint64 tripId);
    void later(int ms, std::function<void()> fn);
    static QList<QPair<double, double>> path(
        QPair<double, double> from, QPair<double, double> to, int steps);

    DevState& state;
    std::function<QString()> origin;
    QHash<qint64, Ride> rides;
    QList<QTimer*> timers;
    bool simulating = false;
};
