#pragma once

#include "devserver/DevCaptains.h"
#include "devserver/DevChat.h"
#include "devserver/DevTourism.h"
#include "devserver/DevTrips.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// A user the demo knows: sign-in phone and password plus the profile the server returns.
struct DevUser {
    int id = 0;
    QString phone; // as the app sends it in "phoneNumber"
    QString password; // the sample users' only
    // Accounts made at run time keep a salted hash instead, so that the state file
    // holds no password.
    QByteArray salt;
    QByteArray passwordHash;
    QJsonObject profile;

    bool hasPassword(const QString& candidate) const;
    void setPassword(const QString& newPassword); // the user model without "Token"
};

// The light state behind the REST routes: the accounts and the tokens issued to them,
// the captains' cars, saved addresses, the wallets' movements, and the trips, rides and
// tourism catalogue of the stores it holds.
class DevRidesRoad;
class DevState {
public:
    DevState();

    // Back to the sample users and no tokens.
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

    void addUser(const DevUser& user);
    std::optional<DevUser> user(int id) const;
    std::optional<DevUser> userByPhone(const QString& phone) const;
    std::optional<DevUser> userByEmail(const QString& email) const; // any letter case
    // The user whose phone and password match, if any.
    std::optional<DevUser> authenticate(const QString& phone, const QString& password) const;

    // A fresh access token for the user; older ones stay valid.
    QString issueToken(int userId);
    // The user a bearer token belongs to.
    std::optional<int> userForToken(const QString& token) const;
    void revokeTokens(int userId);
    void revokeToken(const QString& token);
    // Keeps a contact message for the user; its id.
    int addContactMessage(int userId, const QJsonObject& message);
    QList<QJsonObject> contactMessages(int userId) const;
    // Files the app uploaded, by their name below "/files/" ("profile/NAME.png").
    QString addUploadedFile(const QString& folder, const QByteArray& bytes);
    std::optional<QByteArray> uploadedFile(const QString& name) const;
    // Push tokens the app registered, by user.
    void addDeviceToken(int userId, const QString& token);
    QList<QString> deviceTokens(int userId) const;
    // The user who registered a push token; nothing for an unknown token.
    std::optional<int> deviceOwner(const QString& token) const;

    // What was pushed to a user, kept as that user's notification list: newest first,
    // each a "GetAllNotification" row with the push's texts in both languages.
    void keepNotification(int userId, const QJsonObject& payload, const QJsonObject& alert);
    QList<QJsonObject> notificationsOf(int userId) const;

    // Codes in trip-details links that sign their user in.
    // The captain's cars as "getAllCars" answers them (empty for a user without any).
    QJsonArray cars(int userId) const;
    // One of the user's cars by id.
    std::optional<QJsonObject> car(int userId, qint64 carId) const;
    // Whose car carId is, if anyone's.
    std::optional<int> carOwner(qint64 carId) const;
    // Makes the user's car the only default, in the list and as the profile's "DefultCar".
    void setDefaultCar(int userId, qint64 carId);
    // Removes the user's car, and the profile's "DefultCar" when it was that car.
    void removeCar(int userId, qint64 carId);
    // Replaces the user's car with the same "Id" (and the profile's "DefultCar" when it is
    // the default).
    void replaceCar(int userId, const QJsonObject& car);

    void addDeepLinkCode(qint64 tripId, qint64 code, int userId);
    std::optional<int> deepLinkUser(qint64 tripId, qint64 code) const;

    // The one code every verification accepts; nothing ever sends a real one.
    static inline const QString demoCode = QStringLiteral("1234");
    // A new account ("Verified" false until its phone is confirmed); its id.
    int registerUser(const QString& phone, const QString& password, const QJsonObject& profile);
    void setPassword(int userId, const QString& password);
    // Merges the keys into the user's profile.
    void updateProfile(int userId, const QJsonObject& changes);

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
    // Parcel requests filed through the home, in order: the id given to each and its user.
    qint64 addParcelRequest(int userId);
    QList<QPair<qint64, int>> parcelRequests() const { return parcels; }

    // The user model as the server returns it, with a "Token" list of one fresh entry
    // when accessToken is given.
    QJsonObject userJson(int userId, const QString& accessToken = {}) const;

    // The trips of the trip routes; reset() restores their seed.
    DevTrips trips;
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
    // Saved addresses (AddressModel JSON), by user; user 1 starts with three.
    QList<QJsonObject> addresses(int userId) const;
    // Stores a new address (fresh "Id") or replaces the user's own one with that id;
    // nothing for an id of another user's or an unknown address.
    std::optional<QJsonObject> saveAddress(int userId, QJsonObject address);
    std::optional<QJsonObject> deleteAddress(int userId, qint64 addressId);
    // The instant ride offers passengers posted, by trip id: the passenger's user id.
    QHash<qint64, int> offerTrips;

    // The user's wallet movements, oldest first. Every route that moves money appends
    // through appendTransaction, which answers the stored movement.
    QList<QJsonObject> ledger(int userId) const;
    double balance(int userId) const;
    QJsonObject appendTransaction(
        int userId, double amount, const QString& reason, int typeId, const QString& date = {});

    // A phone-wallet payout waiting for its SMS code, by user.
    struct Payout {
        qint64 amount = 0;
        QString phoneNumber;
        QDateTime requestedAt;
    };
    QHash<int, Payout> openPayouts;
    // A gateway checkout of a wallet top-up. Only the brand and the last four digits of
    // a card are kept.
    struct Checkout {
        int userId = 0;
        double amount = 0;
        qint64 paymentWayId = 0;
        QString status = QStringLiteral("open"); // open, challenge, paid, declined, cancelled
        QString brand;
        QString lastFour;
        bool credited = false;
    };
    QHash<QString, Checkout> checkouts;
    // Cards the payment gateway keeps for a user at the shopper's wish: a token and what
    // the sheet shows, with the test card's outcome; never the card number.
    struct StoredCard {
        QString id;
        QString brand;
        QString lastFour;
        QString expiry;
        QString outcome;
    };
    QHash<int, QList<StoredCard>> storedCards;
    // Users who used the demo top-up coupon, and the charging cards used so far.
    QSet<int> walletCouponUsers;
    QSet<QString> usedChargingCards;
    // Users with a bank withdrawal waiting for the transfer.
    QSet<int> pendingWithdrawals;
    // Trip alerts ("AddWaitingTrip") in the order they came, each with its "Id" and "UserId".
    QList<QJsonObject> waitingTrips;
    // Car photos uploaded through "AddCarPhoto", by their id.
    struct CarPhoto {
        int userId = 0;
        qint64 type = 0; // 1 licence, 2 insurance, 3 paper, 4 car
        QString path;
    };
    QHash<qint64, CarPhoto> carPhotos;
    qint64 carPhotoCounter = 0;
    // Appends a new car of the user's under a fresh id; the stored car.
    QJsonObject addCar(int userId, QJsonObject car);
    // Whether any user's car carries the plate.
    bool plateInUse(const QString& plate) const;

private:
    void seedLedgers();
    void seedTourism();
    void seed();
    void loadStateFile();
    void saveStateFile();
    QJsonArray runningRides() const;

    QList<DevUser> users;
    QList<int> registered; // ids of accounts made through "Users/Register"
    QString stateFile;
    QDate pinnedToday;
    QJsonArray savedRides;
    std::function<void(const QByteArray&)> noteSink;
    QHash<QString, int> tokens; // access token -> user id
    QHash<int, QList<QString>> devices;
    QHash<int, QList<QJsonObject>> notifications;
    qint64 notificationCounter = 0;
    QHash<QPair<qint64, qint64>, int> deepLinks; // (trip id, code) -> user id
    int tokenCounter = 0;
    QHash<int, QJsonArray> userCars;
    QList<QPair<qint64, int>> parcels; // (request id, user id)
    QHash<int, QList<QJsonObject>> savedAddresses;
    qint64 addressCounter = 0;
    QHash<int, QList<QJsonObject>> contacts; // user id -> messages
    int contactCounter = 0;
    QHash<QString, QByteArray> uploads;
    QHash<int, QList<QJsonObject>> ledgers;
    qint64 transactionCounter = 0;
};
