#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

// A keychain failure: its domain, the store's status code (0 when an item was found
// but its contents were unusable) and the store's message for that status.
struct KeychainError {
    QString domain = QStringLiteral("KeychainErrorDomain");
    int code = 0;
    QString localizedDescription;
};

struct BiometricCredentials {
    QString userName;
    QString password;
};

// The app's secure store, on KeychainStore::shared(): text values under a key in the
// service "Device_Id" (the access token lives under "user_token"), and one
// biometric-login item (service "BioAppService", account "BioAccount") holding the
// password with the user name beside it. Stateless; nothing is cached, so every read
// goes to the keychain.
class KeychainService {
public:
    static inline const QString tokenService = QStringLiteral("Device_Id");
    static inline const QString userTokenKey = QStringLiteral("user_token");
    static inline const QString biometricService = QStringLiteral("BioAppService");
    static inline const QString biometricAccount = QStringLiteral("BioAccount");
    // Status reported when no item matches.
    static constexpr int itemNotFoundStatus = -25300;

    // Replaces whatever was stored under key: deletes it and adds the value, on a
    // background queue in the order of the saves. Returns at once; load, loadUtf8 and
    // delete_ wait for the saves made before them, so they never see an older value.
    // A value the keychain already holds as it is leaves the keychain untouched.
    static void save(const QString& key, const QString& value);
    // Returns once every save made so far is in the keychain.
    static void waitForSavedTokens();
    // Opens the keychain on the queue the saves run on, by one read of the token whose
    // value is wiped at once; returns at once.
    static void prepare();
    // Nothing when no item exists, the keychain cannot be read, or the bytes are not UTF-8.
    static std::optional<QString> load(const QString& key);
    // load(key) as UTF-8, read without a round trip through text when it is ASCII.
    static std::optional<QByteArray> loadUtf8(const QString& key);
    // Named with a trailing underscore because delete is a C++ keyword.
    static void delete_(const QString& key);

    // Stores the credentials on a background thread and returns at once.
    static void saveBiometricCredentials(const QString& userName, const QString& password);
    // Removes the biometric-login item on the same background queue, so after any save
    // of it still pending; returns at once.
    static void deleteBiometricCredentials();
    using BiometricResult = std::variant<BiometricCredentials, KeychainError>;
    // Calls completion once, before returning.
    static void loadBiometricCredentials(
        const std::function<void(const BiometricResult&)>& completion);
};
