#include "devserver/DevState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QRandomGenerator>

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
    tokens.clear();
    contacts.clear();
    uploads.clear();
    contactCounter = 0;
    devices.clear();
    deepLinks = { { { 1001, 482913 }, 1 } };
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

int DevState::addContactMessage(int userId, const QJsonObject& message)
{
    contacts[userId].append(message);
    return ++contactCounter;
}

QList<QJsonObject> DevState::contactMessages(int userId) const
{
    return contacts.value(userId);
}

QString DevState::addUploadedFile(const QString& folder, const QByteArray& bytes)
{
    const QString name = folder + u'/'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".png");
    uploads.insert(name, bytes);
    return name;
}

std::optional<QByteArray> DevState::uploadedFile(const QString& name) const
{
    const auto it = uploads.find(name);
    return it == uploads.end() ? std::nullopt : std::optional<QByteArray>(*it);
}

void DevState::revokeToken(const QString& token)
{
    tokens.remove(token);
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
