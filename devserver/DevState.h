#pragma once

#include "devserver/DevAccounts.h"
#include "devserver/DevAddresses.h"
#include "devserver/DevCaptains.h"
#include "devserver/DevCars.h"
#include "devserver/DevChat.h"
#include "devserver/DevInbox.h"
#include "devserver/DevNotifications.h"
#include "devserver/DevTourism.h"
#include "devserver/DevTripRequests.h"
#include "devserver/DevTrips.h"
#include "devserver/DevWallet.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <functional>

class DevRidesRoad;

// The light state behind the REST routes, one store for each thing it keeps, and what ties
// them together: the server's day, the seed of them all, the state file and the hub.
class DevState {
public:
    DevState();

    // Every store back to its seed.
    void reset();

    // The server's "today", which the sample trips are dated from: the day pinned by
    // setToday, else the one in TAVRO_DEVSERVER_TODAY (yyyy-MM-dd), else the current
    // UTC date. Tests pin it so that lists and pictures stay the same from day to day.
    QDate today() const;
    // The server's clock for what it checks against "now" (a start time not in the past):
    // the current time of day on today(), so that a pinned day pins those checks too.
    QDateTime now() const;
    // Pins today and dates the sample trips from it again (as reset() does for them).
    void setToday(const QDate& day);

    // Keeps the issued tokens, the registered accounts and the captains' running instant
    // rides in this file: loaded now, written on every change. Everything else starts
    // from the seed at each start. An unreadable file starts empty.
    void setStateFile(const QString& path);
    // Writes the file when a captain's running ride has changed since it was last written
    // (called after each request, as rides change in many places).
    void keepRunningRides();
    // Where notes like "code sent" go (never a code or a password).
    void setNoteSink(std::function<void(const QByteArray&)> sink) { noteSink = std::move(sink); }
    void note(const QByteArray& line) const;

    DevAccounts accounts;
    DevCars cars { accounts };
    DevWallet wallet;
    DevAddresses addresses;
    DevNotifications notifications;
    DevInbox inbox;
    // The trips of the trip routes.
    DevTrips trips;
    DevTripRequests tripRequests;
    DevChat chat;
    // Captain positions, accepted instant trips and the airport queues.
    DevCaptains captains;
    // The tourism catalogue; its guides are users of their own (ids 70 and up).
    DevTourism tourism;

    // Sends a hub invocation to every client; the server installs it.
    std::function<void(const QString& target, const QJsonArray& arguments)> hubSend;
    // Sends a hub invocation to the connections of one user only; the server installs it.
    std::function<void(int userId, const QString& target, const QJsonArray& arguments)>
        hubSendToUser;
    // The instant ride simulator, for the ride routes; the server installs it.
    DevRidesRoad* ridesRoad = nullptr;

private:
    void seed();
    void seedTrips();
    void seedTourism();
    void loadStateFile();
    void saveStateFile();
    QJsonArray runningRides() const;

    QString stateFile;
    QDate pinnedToday;
    QJsonArray savedRides;
    std::function<void(const QByteArray&)> noteSink;
};
