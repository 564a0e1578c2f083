/*
 * Keeps the current user in memory and on disk, along with the login flag and the user type. The
 * record is read from the defaults on first use, and changes made through the setters are written
 * back at once. Its token goes to the keychain and is stripped from the stored JSON. Logging out
 * runs the registered steps, then clears storage and memory together.
 */
#include "auth/core/AppUser.h"

#include "net/CacheHelper.h"
#include "net/KeychainService.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

AppUser& AppUser::shared()
{
    static AppUser instance;
    return instance;
}

AppUser::AppUser() = default;

std::optional<UserModel>& AppUser::record() const
{
    // A separate flag is needed because an empty user is a valid result: without it, storage would
    // be read again on each call while nobody is signed in.
    if (!loaded) {
        user = loadUser();
        loaded = true;
    }
    return user;
}

UserDefaults& AppUser::userDefaults()
{
    return UserDefaults::standard();
}

void AppUser::reload()
{
    // Replaces the held record by the stored one, so the token and codes that store() strips are
    // no longer in memory afterwards.
    user = loadUser();
    loaded = true;
}

void AppUser::setUserData(const std::optional<UserModel>& replacement)
{
    user = replacement;
    loaded = true;
    // An empty replacement clears only the memory, since saveUser() returns at once for it; the
    // stored record is removed by logout().
    saveUser(user);
}

void AppUser::updateUserData(const std::function<void(UserModel&)>& change)
{
    std::optional<UserModel>& current = record();
    // Without a user, change is not called and nothing is written.
    if (!current)
        return;
    change(*current);
    saveUser(current);
}

bool AppUser::isLogin() const
{
    const QJsonValue v = userDefaults().object(isLoginKey);
    // A missing value or one of another type counts as not logged in.
    return v.isBool() && v.toBool();
}

void AppUser::saveUser(const std::optional<UserModel>& record)
{
    if (!record)
        return;
    // The token must be saved before the flag check below, which looks in the keychain. At a first
    // login the new token is thus found there and the flag is set. Only the first entry of the
    // list is used.
    if (record->token && !record->token->isEmpty()) {
        const std::optional<QString>& access = record->token->constFirst().accessToken;
        if (access)
            KeychainService::save(KeychainService::userTokenKey, *access);
    }
    // A record written without any token held (a late reply after logout) must not
    // sign anybody in. A signed-in user's flag is already set: the keychain is not asked.
    if (!isLogin()) {
        const std::optional<QString> held = KeychainService::load(KeychainService::userTokenKey);
        if (held && !held->isEmpty())
            userDefaults().set(isLoginKey, true);
    }
    store(*record);
}

void AppUser::store(const UserModel& record)
{
    // The keys are removed from this JSON copy only; the record in memory keeps its values.
    QJsonObject json = record.toJson();
    // The token lives in the keychain; the codes are secrets needed only in memory.
    json.remove(QStringLiteral("Token"));
    json.remove(QStringLiteral("VCode"));
    json.remove(QStringLiteral("EmailVCode"));
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    if (bytes.isEmpty())
        return;
    userDefaults().set(userKey, QString::fromUtf8(bytes));
}

std::optional<UserModel> AppUser::loadUser() const
{
    const QJsonValue stored = userDefaults().object(userKey);
    // store() writes the JSON as a string. Any other type, broken JSON or a non-object counts as
    // no user.
    if (!stored.isString())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return UserModel::fromJson(doc.object());
}

std::optional<UserType> AppUser::userType() const
{
    const QJsonValue v = userDefaults().object(userTypeKey);
    if (!v.isDouble())
        return std::nullopt;
    // JSON numbers are doubles: 1 gives captain, 2 gives passenger, and anything else, such as 0
    // or 1.5, gives no type.
    const double d = v.toDouble();
    if (d == 1.0)
        return UserType::captain;
    if (d == 2.0)
        return UserType::passenger;
    return std::nullopt;
}

void AppUser::setUserType(UserType type)
{
    // Stored before the notification, so that an observer calling userType() gets the new value.
    // The enum's numbers must match the 1 and 2 read there.
    userDefaults().set(userTypeKey, static_cast<int>(type));
    const std::optional<UserModel>& current = record();
    const bool acceptOffers = current && current->acceptOfferTrips.value_or(false);
    NotificationCenter::shared().post(changeUserTypeNotification, {},
        {
            { QStringLiteral("isCaptain"), type == UserType::captain },
            { QStringLiteral("isAcceptOffers"), acceptOffers },
        });
}

void AppUser::logout()
{
    // The steps run first, while the token and the user are still in place. Each is optional and
    // is tested before the call.
    const LogoutSteps& steps = logoutSteps();
    if (steps.stopTripLoop)
        steps.stopTripLoop();
    if (steps.resetHub)
        steps.resetHub();
    UserDefaults& defaults = userDefaults();
    defaults.set(isLoginKey, false);
    defaults.remove(userTypeKey);
    defaults.remove(userKey);
    defaults.remove(deviceTokenKey);
    defaults.remove(savedDeviceTokenKey);
    // With the token gone, a late saveUser() finds nothing in the keychain and leaves the login
    // flag off.
    KeychainService::delete_(KeychainService::userTokenKey);
    CacheHelper::shared().clearAll();
    // Without this, any later change to the held record would write it back and
    // turn the login flag on again.
    user.reset();
    // Marks the empty user as loaded, so record() does not go back to storage.
    loaded = true;
}

bool AppUser::identityStatus() const
{
    const std::optional<UserModel>& current = record();
    if (!current)
        return false;
    // Two photos are enough by themselves; with one or none, the uploaded flag decides, and an
    // absent flag means false.
    if (current->identityCardPhoto && current->identityCard2Photo)
        return true;
    return current->isIdentityCardPhotoUploaded.value_or(false);
}

AppUser::LogoutSteps& AppUser::logoutSteps()
{
    // Created on first use, so steps can be registered before anything else here has run.
    static LogoutSteps steps;
    return steps;
}

void AppUser::setLogoutSteps(LogoutSteps steps)
{
    // Replaces the whole set: a step left empty in the new one is no longer run at logout.
    logoutSteps() = std::move(steps);
}
