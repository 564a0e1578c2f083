#pragma once

#include "auth/core/UserModel.h"

#include <QString>
#include <functional>
#include <optional>

class UserDefaults;

// The user's mode, stored under "UserTypeID".
enum class UserType { captain = 1, passenger = 2 };

// The session of the person using the app: the login flag, the current user record
// in memory and in the defaults, the user type and the access token in the keychain.
class AppUser {
public:
    static inline const QString isLoginKey = QStringLiteral("AppUserIsLogin");
    static inline const QString userKey = QStringLiteral("AppUserKey");
    static inline const QString userTypeKey = QStringLiteral("UserTypeID");
    static inline const QString deviceTokenKey = QStringLiteral("DeviceToken");
    static inline const QString savedDeviceTokenKey = QStringLiteral("SavedDeviceToken");
    static inline const QString changeUserTypeNotification = QStringLiteral("isChangeUserType");

    // Created on first use (from any thread, once); loads the stored record.
    static AppUser& shared();

    // The current user; absent until a record is stored or loaded, and after logout.
    const std::optional<UserModel>& userData() const { return record(); }
    // Replaces the record and stores it at once through saveUser.
    void setUserData(const std::optional<UserModel>& record);
    // Changes the held record in place and stores it; nothing without a record.
    void updateUserData(const std::function<void(UserModel&)>& change);

    bool isLogin() const;
    // Stores the access token of the record's first token in the keychain (an
    // absent one keeps the stored token) and the record, without its token list
    // and its verification codes, under "AppUserKey". The login flag turns true
    // only for a record while an access token is held. An absent record does nothing.
    void saveUser(const std::optional<UserModel>& record);
    // The stored record; nothing when missing, not a record or undecodable.
    std::optional<UserModel> loadUser() const;
    std::optional<UserType> userType() const;
    // Stores the type and posts "isChangeUserType" (also when it did not change).
    void setUserType(UserType type);
    // Ends the session: trip loop, hub, login flag, stored keys, keychain token,
    // response cache, in that order; the record in memory is dropped as well.
    void logout();

    // Whether the current user has sent identity documents.
    bool identityStatus() const;

    // What logout stops besides this object's own state; installed at start by the
    // owners of the trip loop and the hub, without loading the stored user.
    struct LogoutSteps {
        std::function<void()> stopTripLoop;
        std::function<void()> resetHub;
    };
    static void setLogoutSteps(LogoutSteps steps);

    // Reads the record from the defaults again without storing it (the defaults
    // store was replaced).
    void reload();

private:
    AppUser();
    static UserDefaults& userDefaults();
    void store(const UserModel& record);

    static LogoutSteps& logoutSteps();
    // The record in memory, read from the defaults on first use (the login flag and
    // the user type alone do not need it).
    std::optional<UserModel>& record() const;

    mutable std::optional<UserModel> user;
    mutable bool loaded = false;
};
