#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// A user the demo knows: sign-in phone and password plus the profile the server returns.
struct DevUser {
    int id = 0;
    QString phone; // as the app sends it in "phoneNumber"
    QString password;
    QJsonObject profile; // the user model without "Token"
};

// The light state behind the REST routes: users and the tokens issued to them.
// Later routes add trips, reservations and wallet here.
class DevState {
public:
    DevState();

    // Back to the sample users and no tokens.
    void reset();

    void addUser(const DevUser& user);
    std::optional<DevUser> user(int id) const;
    std::optional<DevUser> userByPhone(const QString& phone) const;
    // The user whose phone and password match, if any.
    std::optional<DevUser> authenticate(const QString& phone, const QString& password) const;

    // A fresh access token for the user; older ones stay valid.
    QString issueToken(int userId);
    // The user a bearer token belongs to.
    std::optional<int> userForToken(const QString& token) const;
    void revokeTokens(int userId);
    // Push tokens the app registered, by user.
    void addDeviceToken(int userId, const QString& token);
    QList<QString> deviceTokens(int userId) const;

    // Codes in trip-details links that sign their user in.
    void addDeepLinkCode(qint64 tripId, qint64 code, int userId);
    std::optional<int> deepLinkUser(qint64 tripId, qint64 code) const;

    // The user model as the server returns it, with a "Token" list of one fresh entry
    // when accessToken is given.
    QJsonObject userJson(int userId, const QString& accessToken = {}) const;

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
    // Users who used the demo top-up coupon, and the charging cards used so far.
    QSet<int> walletCouponUsers;
    QSet<QString> usedChargingCards;
    // Users with a bank withdrawal waiting for the transfer.
    QSet<int> pendingWithdrawals;

private:
    void seedLedgers();

    QList<DevUser> users;
    QHash<QString, int> tokens; // access token -> user id
    QHash<int, QList<QString>> devices;
    QHash<QPair<qint64, qint64>, int> deepLinks; // (trip id, code) -> user id
    int tokenCounter = 0;
    QHash<int, QList<QJsonObject>> ledgers;
    qint64 transactionCounter = 0;
};
