#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

// The users' money: each wallet's movements, the payouts, top-up checkouts and cards of
// the payment gateway, and what the demo's coupon and charging cards were used for.
class DevWallet {
public:
    // Back to the sample movements of users 1 and 2 and nothing open.
    void reset();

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
    QSet<int> couponUsers;
    QSet<QString> usedChargingCards;
    // Users with a bank withdrawal waiting for the transfer.
    QSet<int> pendingWithdrawals;

private:
    void seedLedgers();

    QHash<int, QList<QJsonObject>> ledgers;
    qint64 transactionCounter = 0;
};
