#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>

namespace {

constexpr int tokenLifetimeSeconds = 14 * 24 * 3600 - 1;

DevUser sampleUser(int id, const QString& name, const QString& phone, const QString& email)
{
    DevUser user;
    user.id = id;
    user.phone = phone;
    user.password = QStringLiteral("123456");
    user.profile = QJsonObject {
        { "Id", id },
        { "Name", name },
        { "Email", email },
        { "PhoneKey", "+966" },
        { "PhoneNumber", phone },
        { "CityId", 1 },
        { "Gender", true },
        { "Enabled", true },
        { "IsDeleted", false },
        { "Verified", true },
        { "EmailVerified", true },
        { "IsSaudi", true },
        { "IsTourismExpert", false },
        { "AcceptOfferTrips", true },
        { "ProfilePhoto", "" },
        { "TotalRate", 4.8 },
        { "TotalCount", 25 },
        { "UserReferralCode", QStringLiteral("TAVRO%1").arg(id) },
        { "ReferralPoints", 40 },
    };
    return user;
}

} // namespace

DevState::DevState()
{
    reset();
}

void DevState::reset()
{
    users = {
        sampleUser(1, QStringLiteral("Sara Al-Harbi"), QStringLiteral("501234567"),
            QStringLiteral("sara@example.com")),
        sampleUser(2, QStringLiteral("Fahad Al-Qahtani"), QStringLiteral("551234567"),
            QStringLiteral("fahad@example.com")),
    };
    users[0].profile.insert("ReferralPoints", 1250);
    tokens.clear();
    devices.clear();
    deepLinks = { { { 1001, 482913 }, 1 } };
    seedLedgers();
    pendingWithdrawals.clear();
    openPayouts.clear();
    checkouts.clear();
    walletCouponUsers.clear();
    usedChargingCards.clear();
}

void DevState::addUser(const DevUser& user)
{
    for (DevUser& known : users) {
        if (known.id == user.id) {
            known = user;
            return;
        }
    }
    users.append(user);
}

std::optional<DevUser> DevState::user(int id) const
{
    for (const DevUser& known : users) {
        if (known.id == id)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevState::userByPhone(const QString& phone) const
{
    for (const DevUser& known : users) {
        if (known.phone == phone)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevState::authenticate(const QString& phone, const QString& password) const
{
    const std::optional<DevUser> found = userByPhone(phone);
    if (!found || found->password != password)
        return std::nullopt;
    return found;
}

QString DevState::issueToken(int userId)
{
    // Unguessable, so that a test cannot pass with a made-up token by accident.
    QString token = QStringLiteral("dev-%1-").arg(++tokenCounter);
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::global()->generate64(), 36);
    tokens.insert(token, userId);
    return token;
}

std::optional<int> DevState::userForToken(const QString& token) const
{
    const auto it = tokens.find(token);
    if (it == tokens.end())
        return std::nullopt;
    return *it;
}

void DevState::revokeTokens(int userId)
{
    tokens.removeIf([userId](const auto& entry) { return entry.value() == userId; });
}

void DevState::addDeviceToken(int userId, const QString& token)
{
    QList<QString>& list = devices[userId];
    if (!list.contains(token))
        list.append(token);
}

QList<QString> DevState::deviceTokens(int userId) const
{
    return devices.value(userId);
}

QJsonObject DevState::userJson(int userId, const QString& accessToken) const
{
    const std::optional<DevUser> found = user(userId);
    if (!found)
        return {};
    QJsonObject json = found->profile;
    if (!accessToken.isEmpty()) {
        const QDateTime issued = QDateTime::currentDateTimeUtc();
        const QString format = QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'");
        json.insert("Token",
            QJsonArray { QJsonObject {
                { "access_token", accessToken },
                { "token_type", "bearer" },
                { "expires_in", tokenLifetimeSeconds },
                { "userName", found->phone },
                { ".issued", QLocale::c().toString(issued, format) },
                { ".expires", QLocale::c().toString(issued.addSecs(tokenLifetimeSeconds), format) },
            } });
    }
    return json;
}

void DevState::addDeepLinkCode(qint64 tripId, qint64 code, int userId)
{
    deepLinks.insert({ tripId, code }, userId);
}

std::optional<int> DevState::deepLinkUser(qint64 tripId, qint64 code) const
{
    const auto it = deepLinks.find({ tripId, code });
    if (it == deepLinks.end())
        return std::nullopt;
    return *it;
}

namespace {

// Sample movements are dated back from a fixed day so that every run shows the same list.
QString sampleDate(int daysBack, int minutes)
{
    const QDateTime day(QDate(2026, 12, 20), QTime(8, 0), QTimeZone::utc());
    return day.addDays(-daysBack)
        .addSecs(qint64(minutes) * 60)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

void DevState::seedLedgers()
{
    ledgers.clear();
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
    payments.append(total - 12050 - paid);
    int payment = 0;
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

QList<QJsonObject> DevState::ledger(int userId) const
{
    return ledgers.value(userId);
}

double DevState::balance(int userId) const
{
    // Summed in whole cents, so that the sample balance is exact.
    qint64 cents = 0;
    for (const QJsonObject& row : ledgers.value(userId))
        cents += qRound64(row.value("Amount").toDouble() * 100);
    return cents / 100.0;
}

QJsonObject DevState::appendTransaction(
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
    ledgers[userId].append(row);
    return row;
}
