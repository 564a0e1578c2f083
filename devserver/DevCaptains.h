#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <optional>

// The captains' side of the local server: where each captain last said he is, the
// instant trips each accepted, and one pickup queue per airport. The RUH queue starts
// with two simulated captains ahead of the first real one; one leaves every minute.
class DevCaptains {
public:
    static constexpr qint64 simulatedQueueAirport = 1; // RUH in the sample metadata
    static constexpr int simulatedAhead = 2;
    static constexpr int leaveEveryMs = 60'000;

    void reset();

    // The server's moment: the real time moved on by shiftMs (tests move it).
    QDateTime now() const;
    qint64 shiftMs = 0;

    struct Position {
        double latitude = 0;
        double longitude = 0;
        QDateTime at;
    };
    QHash<int, Position> positions;

    // The instant trip each captain accepted last, by captain.
    QHash<int, qint64> acceptedTrips;

    // A place in an airport queue.
    struct Place {
        qint64 id = 0;
        int driverId = 0;
        qint64 airportId = 0;
        double latitude = 0;
        double longitude = 0;
        QDateTime reservedAt;
        int simulatedAheadAtStart = 0;
    };
    // Takes a place for the captain (or keeps the one he has); its number.
    qint64 reserve(int driverId, qint64 airportId, double latitude, double longitude);
    std::optional<Place> placeOf(int driverId) const;
    // 1-based: the real captains before him in his queue and the simulated ones still there.
    qint64 placeNumber(const Place& place) const;
    QJsonObject placeJson(const Place& place) const;
    bool leave(int driverId);

    // Instant offers of the simulated passenger, each made for one captain.
    static constexpr int simulatedPassenger = 60;
    static constexpr int offerLifetimeMs = 60'000;
    struct Offer {
        QJsonObject record; // as "ReceiveTripRequest" and "GetArroundMeOfferTrips" carry it
        int captainId = 0;
        QDateTime expiresAt;
    };
    QHash<qint64, Offer> offers;
    // A new offer for the captain, its pickup about 800 m from (latitude, longitude).
    QJsonObject makeOffer(int captainId, double latitude, double longitude);
    // The captain's offer that has not lapsed, if any.
    std::optional<Offer> openOfferFor(int captainId) const;
    std::optional<Offer> openOffer(qint64 offerId) const;
    // Unexpired offers whose pickup lies within radiusKm of the point.
    QList<QJsonObject> offersNear(double latitude, double longitude, double radiusKm) const;
    qint64 nextTripId();
    // A trip kept from an earlier run: later ids follow it.
    void noteTripId(qint64 id);

private:
    QList<Place> places;
    qint64 placeCounter = 0;
    qint64 offerCounter = 0;
    qint64 tripCounter = 0;
};
