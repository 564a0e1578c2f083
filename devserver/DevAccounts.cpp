/*
 * Keeps the accounts, access tokens and link codes of the development server in memory. Lookups
 * return copies, so a change to a user has to go through a method here to take effect. Methods
 * that alter tokens, passwords or profiles, or register a user, end in keep(), which tells the
 * owner to save what kept() returns. restore() adds saved data on top of the users already
 * present, so it belongs after reset(), which would otherwise wipe it.
 */
#include "devserver/DevAccounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QRandomGenerator>

namespace {

// 14 days less one second, 1209599 in all; userJson() reports it as "expires_in" and uses it for
// ".expires".
constexpr int tokenLifetimeSeconds = 14 * 24 * 3600 - 1;

} // namespace

void DevAccounts::reset()
{
    // Neither the token counter nor the changed callback is touched here: numbering runs on from
    // where it was, and no save is requested.
    registered.clear();
    users = {
        DevUser::sample(1, QStringLiteral("Sara Al-Harbi"), QStringLiteral("501234567"),
            QStringLiteral("sara@example.com")),
        DevUser::sample(2, QStringLiteral("Fahad Al-Qahtani"), QStringLiteral("551234567"),
            QStringLiteral("fahad@example.com")),
    };
    tokens.clear();
    deepLinks = { { { 1001, 482913 }, 1 } };
    // The lines below address the samples by position, so they depend on the order of the list
    // above.
    users[0].profile.insert("ReferralPoints", 1250);
    // The captain publishes carpool trips; Sara may too once she has a car (she has none).
    users[1].profile.insert("HasRideSharingCreationPermission", true);
    users[0].profile.insert("HasRideSharingCreationPermission", true);
}

void DevAccounts::keep() const
{
    // Calling an empty std::function throws, so the callback is tested first; accounts can be used
    // before one is installed.
    if (changed)
        changed();
}

// A user with a known id is replaced in place. The id is not added to registered, so a user added
// this way is absent from kept().
void DevAccounts::addUser(const DevUser& user)
{
    for (DevUser& known : users) {
        if (known.id == user.id) {
            known = user;
            return;
        }
    }
    users.append(user);
}

std::optional<DevUser> DevAccounts::user(int id) const
{
    for (const DevUser& known : users) {
        if (known.id == id)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevAccounts::userByPhone(const QString& phone) const
{
    for (const DevUser& known : users) {
        if (known.phone == phone)
            return known;
    }
    return std::nullopt;
}

std::optional<DevUser> DevAccounts::userByEmail(const QString& email) const
{
    for (const DevUser& known : users) {
        if (known.profile.value("Email").toString().compare(email, Qt::CaseInsensitive) == 0)
            return known;
    }
    return std::nullopt;
}

// An unknown phone and a wrong password both give an empty result, so the caller cannot say which
// it was.
std::optional<DevUser> DevAccounts::authenticate(
    const QString& phone, const QString& password) const
{
    const std::optional<DevUser> found = userByPhone(phone);
    if (!found || !found->hasPassword(password))
        return std::nullopt;
    return found;
}

QString DevAccounts::issueToken(int userId)
{
    // Unguessable, so that a test cannot pass with a made-up token by accident.
    QString token = QStringLiteral("dev-%1-").arg(++tokenCounter);
    // Each round appends a 64-bit random number in base 36, at most 13 characters. The counter in
    // the prefix keeps two tokens different even if these parts were to coincide.
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::global()->generate64(), 36);
    tokens.insert(token, userId);
    keep();
    return token;
}

std::optional<int> DevAccounts::userForToken(const QString& token) const
{
    const auto it = tokens.find(token);
    if (it == tokens.end())
        return std::nullopt;
    return *it;
}

void DevAccounts::revokeTokens(int userId)
{
    // Ends all sessions of the user at once. A save is requested even if there were none, unlike
    // in revokeToken(), which asks for one just when the token existed.
    tokens.removeIf([userId](const auto& entry) { return entry.value() == userId; });
    keep();
}

void DevAccounts::revokeToken(const QString& token)
{
    if (tokens.remove(token))
        keep();
}

int DevAccounts::registerUser(
    const QString& phone, const QString& password, const QJsonObject& profile)
{
    // One above the highest id in use: with users 1 and 2 the new one is 3. Gaps are not filled.
    int id = 1;
    for (const DevUser& known : users)
        id = qMax(id, known.id + 1);
    DevUser user;
    user.id = id;
    user.phone = phone;
    user.setPassword(password);
    user.profile = profile;
    // The id in the given profile is always overwritten, while the two phone fields are filled in
    // just when the caller left them out.
    user.profile.insert("Id", id);
    if (!user.profile.contains("PhoneNumber"))
        user.profile.insert("PhoneNumber", phone);
    if (!user.profile.contains("PhoneKey"))
        user.profile.insert("PhoneKey", "+966");
    users.append(user);
    // This entry is what makes kept() write the account; users alone would not carry it over a
    // restart.
    registered.append(id);
    keep();
    return id;
}

void DevAccounts::setPassword(int userId, const QString& password)
{
    for (DevUser& known : users) {
        if (known.id == userId)
            known.setPassword(password);
    }
    keep();
}

void DevAccounts::updateProfile(int userId, const QJsonObject& changes)
{
    for (DevUser& known : users) {
        if (known.id != userId)
            continue;
        // The merge is one level deep: a nested object replaces the old one whole, and a null is
        // stored as a null rather than removing its key.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            known.profile.insert(it.key(), it.value());
    }
    keep();
}

QJsonObject DevAccounts::userJson(int userId, const QString& accessToken) const
{
    const std::optional<DevUser> found = user(userId);
    if (!found)
        return {};
    QJsonObject json = found->profile;
    if (!accessToken.isEmpty()) {
        // Both times are counted from this call. Issued on 2 November at 09:15:00, a token is
        // shown as expiring on 16 November at 09:14:59. The C locale keeps day and month names in
        // English on any machine.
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

void DevAccounts::addDeepLinkCode(qint64 tripId, qint64 code, int userId)
{
    // The trip is part of the key, so the same code may belong to different users on different
    // trips. Adding a known pair again replaces its user.
    deepLinks.insert({ tripId, code }, userId);
}

std::optional<int> DevAccounts::deepLinkUser(qint64 tripId, qint64 code) const
{
    const auto it = deepLinks.find({ tripId, code });
    if (it == deepLinks.end())
        return std::nullopt;
    return *it;
}

QJsonObject DevAccounts::kept() const
{
    QJsonArray accounts;
    // Walks registered, not users, so the seeded accounts are not written. Their tokens are, since
    // tokens are saved for every user, and link codes are not saved at all.
    for (const int id : registered) {
        if (const std::optional<DevUser> known = user(id)) {
            accounts.append(QJsonObject { { "id", known->id }, { "phone", known->phone },
                { "salt", QString::fromUtf8(known->salt) },
                { "passwordHash", QString::fromUtf8(known->passwordHash) },
                { "profile", known->profile } });
        }
    }
    QJsonObject saved;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        saved.insert(it.key(), it.value());
    return QJsonObject {
        { "accounts", accounts },
        { "tokens", saved },
        { "tokenCounter", tokenCounter },
    };
}

void DevAccounts::restore(const QJsonObject& saved)
{
    for (const QJsonValue& entry : saved.value("accounts").toArray()) {
        const QJsonObject account = entry.toObject();
        const int id = account.value("id").toInt();
        const QString phone = account.value("phone").toString();
        // A missing or malformed id reads as 0 and is dropped here too. Because loaded accounts
        // join users at once, a second entry with the same id or phone in the saved list is also
        // skipped.
        if (id <= 0 || phone.isEmpty() || user(id) || userByPhone(phone))
            continue; // a clash with the seed: the seed wins
        DevUser loaded;
        loaded.id = id;
        loaded.phone = phone;
        loaded.salt = account.value("salt").toString().toUtf8();
        loaded.passwordHash = account.value("passwordHash").toString().toUtf8();
        loaded.profile = account.value("profile").toObject();
        users.append(loaded);
        registered.append(id);
    }
    // Tokens come after the accounts because each is accepted only if its user is known by now;
    // those of a skipped id with no user are dropped.
    const QJsonObject savedTokens = saved.value("tokens").toObject();
    for (auto it = savedTokens.begin(); it != savedTokens.end(); ++it) {
        if (user(it.value().toInt()))
            tokens.insert(it.key(), it.value().toInt());
    }
    // The counter never moves back: with 5 here and 3 saved it stays 5, and the next token starts
    // with "dev-6-".
    tokenCounter = qMax(tokenCounter, saved.value("tokenCounter").toInt());
}
