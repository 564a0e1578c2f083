#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>

// What passengers asked for beyond the trips themselves: the instant ride offers they
// posted, their trip alerts and the parcel requests of the home.
class DevTripRequests {
public:
    void reset();

    // The instant ride offers passengers posted, by trip id: the passenger's user id.
    QHash<qint64, int> offerTrips;
    // Trip alerts ("AddWaitingTrip") in the order they came, each with its "Id" and "UserId".
    QList<QJsonObject> waitingTrips;

    // Parcel requests filed through the home, in order: the id given to each and its user.
    qint64 addParcelRequest(int userId);
    QList<QPair<qint64, int>> parcelRequests() const { return parcels; }

private:
    QList<QPair<qint64, int>> parcels; // (request id, user id)
};
