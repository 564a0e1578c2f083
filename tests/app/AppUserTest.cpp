/*
 * Checks how the shared AppUser spreads a signed-in user over its storage: the access token in the
 * keychain, the record as JSON in the defaults, and VCode and EmailVCode in memory only. The tests
 * change the user through AppUser and then look into the memory keychain and the test defaults
 * directly. Together they pin which writes sign a user in, which ones leave an earlier token
 * alone, and what logout removes. The shared object is reloaded before and after each test, so no
 * user carries over.
 */
#include "auth/core/AppUser.h"
#include "net/KeychainService.h"
#include "platform/KeychainStore.h"
#include "platform/NotificationCenter.h"
#include "tests/support/MemoryKeychain.h"
#include "tests/support/TestDefaults.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The record holds one token with the given access token. Passing nullopt still makes a list of
// one token, only without an access token, which is a different case from a record with no list.
UserModel userWithToken(const std::optional<QString>& token)
{
    UserModel u;
    u.id = 5;
    u.name = QStringLiteral("Lama");
    u.vCode = QStringLiteral("1234");
    u.emailVCode = QStringLiteral("9876");
    u.acceptOfferTrips = true;
    Token t;
    t.accessToken = token;
    u.token = QList<Token> { t };
    return u;
}

struct AppUserTest : ::testing::Test {
    TestDefaults defaults;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    AppUser& appUser = AppUser::shared();
    int tripLoopStops = 0;
    int hubResets = 0;

    void SetUp() override
    {
        KeychainStore::setShared(keychain);
        // The shared object may already hold a user from before, so it is reloaded once the memory
        // keychain is in place.
        appUser.reload();
        // The steps count their calls in this fixture and capture it, so TearDown has to replace
        // them before the fixture is destroyed.
        AppUser::setLogoutSteps({ [this] { ++tripLoopStops; }, [this] { ++hubResets; } });
    }
    void TearDown() override
    {
        AppUser::setLogoutSteps({});
        // Comes before the keychain is taken away, so the reload still works on the test one.
        appUser.reload();
        KeychainStore::setShared(nullptr);
    }
    std::optional<QString> token() { return KeychainService::load(KeychainService::userTokenKey); }
    // A missing or unreadable record gives an empty object, not an error.
    QJsonObject stored()
    {
        return QJsonDocument::fromJson(defaults->string(AppUser::userKey).toUtf8()).object();
    }
};

} // namespace

TEST_F(AppUserTest, SaveUserKeepsTheTokenInTheKeychainAndNoSecretsInTheDefaults)
{
    appUser.setUserData(userWithToken(QStringLiteral("tok-1")));
    EXPECT_TRUE(appUser.isLogin());
    EXPECT_EQ(token(), QStringLiteral("tok-1"));
    const QJsonObject json = stored();
    // This check is needed before the loop: with no record stored, stored() is empty and the
    // missing keys below would prove nothing.
    EXPECT_EQ(json.value(QStringLiteral("Name")).toString(), QStringLiteral("Lama"));
    for (const char* key : { "Token", "VCode", "EmailVCode" })
        EXPECT_FALSE(json.contains(QLatin1String(key))) << key;
    // In memory the codes stay.
    EXPECT_EQ(appUser.userData()->vCode, QStringLiteral("1234"));

    const std::optional<UserModel> loaded = appUser.loadUser();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, 5);
    // The token was left out when the record was saved, so a loaded record has none; it has to
    // come from the keychain.
    EXPECT_FALSE(loaded->token);
}

TEST_F(AppUserTest, RecordsWithoutAUsableTokenKeepTheStoredOne)
{
    appUser.setUserData(userWithToken(QStringLiteral("tok-1")));
    // Three shapes lack a usable token: a token without an access token, no list at all, and the
    // empty list below. None of them may erase tok-1 or end the login.
    for (const UserModel& u : { userWithToken(std::nullopt), UserModel {} }) {
        appUser.setUserData(u);
        EXPECT_EQ(token(), QStringLiteral("tok-1"));
        EXPECT_TRUE(appUser.isLogin());
    }
    UserModel emptyList;
    emptyList.token = QList<Token> {};
    appUser.setUserData(emptyList);
    EXPECT_EQ(token(), QStringLiteral("tok-1"));
}

TEST_F(AppUserTest, InPlaceChangesRewriteTheStoredRecord)
{
    appUser.setUserData(userWithToken(QStringLiteral("tok-1")));
    // The callback edits the record held in memory, and updateUserData then saves it, so no
    // separate save call is needed.
    appUser.updateUserData([](UserModel& u) { u.name = QStringLiteral("Lama A."); });
    EXPECT_EQ(stored().value(QStringLiteral("Name")).toString(), QStringLiteral("Lama A."));
}

TEST_F(AppUserTest, LoadUserReadsAStoredTokenListAndRejectsBadData)
{
    // Saving strips the token, but a stored record that still has its token list is read in full.
    defaults->set(AppUser::userKey, QStringLiteral(R"({"Id":3,"Token":[{"access_token":"t"}]})"));
    ASSERT_TRUE(appUser.loadUser());
    EXPECT_EQ(appUser.loadUser()->token->constFirst().accessToken, QStringLiteral("t"));

    // In turn: text that is not JSON, an Id of the wrong type, a number, and an object stored
    // directly. The last has a valid Id but is refused, because the record must be stored as text.
    const QJsonValue bad[] = { QStringLiteral("not json"), QStringLiteral(R"({"Id":"3"})"),
        QJsonValue(42), QJsonValue(QJsonObject { { QStringLiteral("Id"), 3 } }) };
    for (const QJsonValue& v : bad) {
        defaults->set(AppUser::userKey, v);
        EXPECT_FALSE(appUser.loadUser());
    }
    defaults->set(AppUser::isLoginKey, QStringLiteral("yes"));
    EXPECT_FALSE(appUser.isLogin()); // not a Boolean
}

TEST_F(AppUserTest, UserTypeReadsOnlyOneAndTwo)
{
    // Only the exact numbers 1 and 2 are accepted. The string "1" is not converted, and 1.5 is not
    // cut down to 1, which would make the user a captain.
    const struct {
        QJsonValue stored;
        std::optional<UserType> type;
    } cases[] = {
        { 1, UserType::captain },
        { 2, UserType::passenger },
        { 3, std::nullopt },
        { 0, std::nullopt },
        { QStringLiteral("1"), std::nullopt },
        { 1.5, std::nullopt },
    };
    for (const auto& c : cases) {
        defaults->set(AppUser::userTypeKey, c.stored);
        EXPECT_EQ(appUser.userType(), c.type);
    }
    defaults->remove(AppUser::userTypeKey);
    EXPECT_EQ(appUser.userType(), std::nullopt);
}

TEST_F(AppUserTest, SetUserTypePostsTheChange)
{
    QObject observer;
    QVariantMap info;
    int posts = 0;
    NotificationCenter::shared().addObserver(
        &observer, AppUser::changeUserTypeNotification, [&](const Notification& n) {
            info = n.userInfo;
            ++posts;
        });
    UserModel u;
    appUser.setUserData(u); // "AcceptOfferTrips" absent
    appUser.setUserType(UserType::captain);
    EXPECT_EQ(defaults->integer(AppUser::userTypeKey), 1);
    EXPECT_EQ(info.value(QStringLiteral("isCaptain")), QVariant(true));
    // An absent AcceptOfferTrips is posted as false, so observers find a Boolean under this key.
    EXPECT_EQ(info.value(QStringLiteral("isAcceptOffers")), QVariant(false));
    appUser.setUserType(UserType::captain); // unchanged: posted again
    EXPECT_EQ(posts, 2);
}

TEST_F(AppUserTest, LogoutClearsTheSessionAndKeepsDeviceAndBiometricState)
{
    appUser.setUserData(userWithToken(QStringLiteral("tok-1")));
    appUser.setUserType(UserType::passenger);
    defaults->set(AppUser::deviceTokenKey, QStringLiteral("d"));
    defaults->set(AppUser::savedDeviceTokenKey, QStringLiteral("s"));
    defaults->set(QStringLiteral("AppDeviceToken"), QStringLiteral("push"));
    defaults->set(QStringLiteral("biometricSwitchState"), true);

    appUser.logout();
    EXPECT_EQ(tripLoopStops, 1);
    EXPECT_EQ(hubResets, 1);
    // The login flag is written as false while the keys below are removed. Comparing with
    // QJsonValue(false) tells a stored false from a missing key.
    EXPECT_EQ(defaults->object(AppUser::isLoginKey), QJsonValue(false));
    for (const QString& key : { AppUser::userTypeKey, AppUser::userKey, AppUser::deviceTokenKey,
             AppUser::savedDeviceTokenKey })
        EXPECT_FALSE(defaults->contains(key)) << key.toStdString();
    EXPECT_FALSE(token());
    // These two keys outlive the session, so logout can't simply empty the whole defaults store.
    EXPECT_TRUE(defaults->contains(QStringLiteral("AppDeviceToken")));
    EXPECT_TRUE(defaults->contains(QStringLiteral("biometricSwitchState")));
    EXPECT_FALSE(appUser.userType());
}

TEST_F(AppUserTest, NothingWrittenAfterLogoutSignsTheUserBackIn)
{
    appUser.setUserData(userWithToken(QStringLiteral("tok-1")));
    appUser.logout();
    // The record in memory is dropped too. If it stayed, the late change below would write it back
    // to the defaults.
    EXPECT_FALSE(appUser.userData());

    // A late in-place change has no record to write back.
    appUser.updateUserData([](UserModel& u) { u.name = QStringLiteral("late"); });
    EXPECT_FALSE(appUser.isLogin());
    EXPECT_FALSE(defaults->contains(AppUser::userKey));

    // Nor does an absent record, or one without a token.
    appUser.saveUser(std::nullopt);
    EXPECT_FALSE(appUser.isLogin());
    // While tok-1 was stored, such a record left the user logged in. After logout there is no
    // token to keep, so the same call must not sign anyone in.
    appUser.setUserData(UserModel {});
    EXPECT_FALSE(appUser.isLogin());

    // A real sign-in does.
    appUser.setUserData(userWithToken(QStringLiteral("tok-2")));
    EXPECT_TRUE(appUser.isLogin());
}

TEST_F(AppUserTest, IdentityStatus)
{
    EXPECT_FALSE(appUser.identityStatus()); // no record
    UserModel both;
    both.identityCardPhoto = QStringLiteral("f");
    both.identityCard2Photo = QStringLiteral("b");
    // With both photos present the status is true, even though the flag is explicitly false.
    both.isIdentityCardPhotoUploaded = false;
    appUser.setUserData(both);
    EXPECT_TRUE(appUser.identityStatus());
    UserModel one;
    one.identityCardPhoto = QStringLiteral("f");
    appUser.setUserData(one);
    EXPECT_FALSE(appUser.identityStatus());
    // The flag makes up for the missing second photo. The status thus needs either both photos or
    // the flag; one photo alone is not enough.
    one.isIdentityCardPhotoUploaded = true;
    appUser.setUserData(one);
    EXPECT_TRUE(appUser.identityStatus());
}
