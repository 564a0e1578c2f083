/*
 * Keeps each user's money as a list of signed movements and derives the balance from it instead of
 * storing a total. Sample and run-time movements both enter through appendTransaction, which
 * numbers them from one counter shared by the users. The ledgers are empty until reset has run.
 */
#include "devserver/DevWallet.h"

#include <QTimeZone>

namespace {

// Sample movements are dated back from a fixed day so that every run shows the same list.
QString sampleDate(int daysBack, int minutes)
{
    // Minutes count from 08:00 UTC: 60 days back and 30 minutes gives "2026-10-21T08:30:00".
    const QDateTime day(QDate(2026, 12, 20), QTime(8, 0), QTimeZone::utc());
    return day.addDays(-daysBack)
        .addSecs(qint64(minutes) * 60)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

void DevWallet::reset()
{
    seedLedgers();
    pendingWithdrawals.clear();
    openPayouts.clear();
    checkouts.clear();
    storedCards.clear();
    couponUsers.clear();
    usedChargingCards.clear();
}

void DevWallet::seedLedgers()
{
    ledgers.clear();
    // Restarting the counter with the ledgers gives the samples the same ids after each reset: 1
    // to 45 for user 1, 46 to 51 for user 2.
    transactionCounter = 0;
    // User 1: four top-ups and a refund against forty trip payments over two months,
    // ending at 120.50 SAR.
    const int topUps[] = { 20000, 10000, 15000, 10000 }; // cents
    const int refund = 3025;
    int paid = 0;
    QList<int> payments;
    for (int i = 0; i < 39; ++i) {
        payments.append(700 + (i * 37) % 600 + (i % 4) * 25);
        paid += payments.last();
    }
    const int total = 20000 + 10000 + 15000 + 10000 + refund;
    // The fortieth payment is whatever brings the balance to 12050 cents: 58025 in, less 39342 for
    // the first 39 payments, leaves 6633. Changing a top-up or the payment formula moves this
    // value, not the final balance.
    payments.append(total - 12050 - paid);
    int payment = 0;
    // Top-ups fall on steps 0, 11, 22 and 33 and the refund on step 23; step 44 is also a multiple
    // of 11 but fails the "< 4" test and is a payment. That leaves exactly 40 steps for the 40
    // payments, running from 60 days back to 2.
    for (int day = 60, step = 0; step < 45; ++step, day = 60 - (step * 60) / 45) {
        const QString date = sampleDate(day, 30 + step * 7);
        if (step % 11 == 0 && step / 11 < 4) {
            appendTransaction(
                1, topUps[step / 11] / 100.0, QStringLiteral("Wallet top-up"), 1, date);
        } else if (step == 23) {
            appendTransaction(1, refund / 100.0, QStringLiteral("Trip refund"), 3, date);
        } else {
            appendTransaction(
                1, -payments.value(payment++) / 100.0, QStringLiteral("Trip payment"), 2, date);
        }
    }
    // User 2, a captain: earnings less the app's commission.
    const struct {
        double amount;
        const char* reason;
        int type;
    } captain[] = {
        { 85.0, "Trip earnings", 4 },
        { -8.5, "App commission", 5 },
        { 120.0, "Trip earnings", 4 },
        { -12.0, "App commission", 5 },
        { 64.5, "Trip earnings", 4 },
        { -6.45, "App commission", 5 },
    };
    int i = 0;
    for (const auto& row : captain) {
        appendTransaction(
            2, row.amount, QString::fromLatin1(row.reason), row.type, sampleDate(6 - i, 60 * i));
        ++i;
    }
}

QList<QJsonObject> DevWallet::ledger(int userId) const
{
    return ledgers.value(userId);
}

double DevWallet::balance(int userId) const
{
    // Summed in whole cents, so that the sample balance is exact.
    qint64 cents = 0;
    for (const QJsonObject& row : ledgers.value(userId))
        cents += qRound64(row.value("Amount").toDouble() * 100);
    return cents / 100.0;
}

QJsonObject DevWallet::appendTransaction(
    int userId, double amount, const QString& reason, int typeId, const QString& date)
{
    const QString when = date.isEmpty()
        ? QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
        : date;
    const qint64 id = ++transactionCounter;
    const QJsonObject row {
        { "Id", id },
        { "Amount", amount },
        { "TransactionDate", when },
        { "Reason", reason },
        { "Description", reason },
        { "ReferenceNumber", QStringLiteral("TX%1").arg(100000 + id) },
        { "TransactionTypeId", typeId },
        { "UserId", userId },
    };
    // Rows are appended without sorting by date, so the oldest-first order depends on callers
    // adding them in time order.
    ledgers[userId].append(row);
    return row;
}
