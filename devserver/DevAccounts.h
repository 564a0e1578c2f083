#pragma once

#include "devserver/DevUser.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

// Who the server knows: the users with their passwords and profiles, the access tokens
// issued to them, and the codes in trip-details links that sign their user in.
class DevAccounts {
public:
    // The one code every verification accepts; nothing ever sends a real one.
    static inline const QString demoCode = QStringLiteral("1234");

    // Back to the two sample users (Sara, 1, and the captain Fahad, 2) and no tokens.
    void reset();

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

    // A new account ("Verified" false until its phone is confirmed); its id.
    int registerUser(const QString& phone, const QString& password, const QJsonObject& profile);
    void setPassword(int userId, const QString& password);
    // Merges the keys into the user's profile.
    void updateProfile(int userId, const QJsonObject& changes);

    // The user model as the server returns it, with a "Token" list of one fresh entry
    // when accessToken is given.
    QJsonObject userJson(int userId, const QString& accessToken = {}) const;

    void addDeepLinkCode(qint64 tripId, qint64 code, int userId);
    std::optional<int> deepLinkUser(qint64 tripId, qint64 code) const;

    // What outlives a restart: the registered accounts, the tokens and their counter, as the
    // "accounts", "tokens" and "tokenCounter" keys of the state file.
    QJsonObject kept() const;
    // Takes back what kept() wrote; an account that clashes with a known one is skipped.
    void restore(const QJsonObject& saved);
    // Called after each change that kept() holds; the state installs it.
    std::function<void()> changed;

private:
    void keep() const;

    QList<DevUser> users;
    QList<int> registered; // ids of accounts made through "Users/Register"
    QHash<QString, int> tokens; // access token -> user id
    int tokenCounter = 0;
    QHash<QPair<qint64, qint64>, int> deepLinks; // (trip id, code) -> user id
};
