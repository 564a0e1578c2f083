#pragma once

#include <QJsonObject>
#include <QPair>
#include <QString>
#include <optional>

class DevState;
class DevTrips;
class QDateTime;
struct DevReply;

// Prebooked trip requests as the trip routes keep them: trips of type 3 whose
// "PrebookingOffers" holds every captain offer made on them, whatever its status.
// What each side may read and do with them.
class DevPrebook {
public:
    static bool isPrebooking(const QJsonObject& trip);
    // Open: type 3 in status 6 (created), waiting for offers.
    static bool isOpenRequest(const QJsonObject& trip);
    static qint64 passengerId(const QJsonObject& trip);
    // The captain's latest offer on the trip, if any.
    static std::optional<QJsonObject> latestOfferOf(const QJsonObject& trip, qint64 captainId);

    // Any captain reads an open request; one who offered keeps reading it.
    static bool captainMayRead(const QJsonObject& trip, qint64 userId);
    // The request as a captain reads it: his latest offer alone, in "PrebookingOffer".
    static QJsonObject captainView(const QJsonObject& trip, qint64 userId);
    // The request as a passenger reads it: his own reservation and, for the one who
    // asked, the open and accepted offers.
    static QJsonObject passengerView(const QJsonObject& trip, qint64 userId);

    // The passenger's price of a captain's price: 15 % on top, to the cent.
    static double withCommission(double offerCost);
    // The highest captain price the request takes: its real cost plus the metadata's
    // percentage.
    static double maxOffer(const QJsonObject& trip, double percentage);

    // The offer as the offer routes answer it: without its status names.
    static QJsonObject offerAnswer(QJsonObject offer);
    // Sets the offer's status with its names in both languages.
    static void setStatus(QJsonObject& offer, qint64 status);
    // The trip holding the offer and the offer's place in its list.
    static std::optional<QPair<QJsonObject, qsizetype>> findOffer(
        const DevState& state, qint64 offerId);
    static qint64 nextOfferId(const DevState& state);
    // The captain's default car: the profile's, else a sample captain's own.
    static std::optional<QJsonObject> defaultCar(const DevState& state, int userId);
    // The captain block of an offer, from the user or the sample captains.
    static QJsonObject driverOf(const DevState& state, int userId);
    // The request's passenger accepts (the offer 2, the other pending ones 3, the request
    // his captain's trip in status 1) or rejects (3) an offer.
    static DevReply answerOffer(DevState& state, qint64 offerId, int userId, bool accept);
    // The passenger's open requests start tomorrow at their time of day, so that the
    // captains' first list of requests shows them on any day.
    static void startTomorrow(DevTrips& trips, qint64 passenger, const QDateTime& now);
};
