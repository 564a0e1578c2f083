#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/UserTaps.h"

#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "profile/PreferenceTableViewCell.h"
#include "profile/UserPreferencesPresenter.h"
#include "profile/UserPreferencesVC.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
struct UserPreferencesTest : ProfileTest {
    NavigationController* nav = nullptr;
    void SetUp() override
    {
        ProfileTest::SetUp();
        signIn(1, UserType::passenger);
        openTab(3);
        nav = tabNavigation(3);
    }
    UserPreferencesVC* open()
    {
        auto* screen = new UserPreferencesVC(QStringLiteral("favorites"), AppColors::main());
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    QJsonObject sentBody(int index = 0) const
    {
        return QJsonDocument::fromJson(
            server.requestsTo(QStringLiteral("/api/EditPreferences")).at(index).body)
            .object();
    }
    static const QStringList& requestKeys()
    {
        static const QStringList keys { "LikePets", "LikeSmoking", "LikeMusic", "HaveChargeMobile",
            "HaveAirCondition", "LikeSpeaking", "DeliverPost", "HaveWifi" };
        return keys;
    }
};
} // namespace

TEST_F(UserPreferencesTest, AUserWithoutFlagsSeesEightOffSwitchesAndSendsEightFalse)
{
    UserPreferencesVC* screen = open();
    const QStringList titles { "travelBag", "smoke", "music", "charger", "airCondition", "speaking",
        "delivery", "wifi" };
    ASSERT_EQ(screen->tableView->count(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(screen->cellAt(row)->preferenceNameLabel->text(), L(titles[row]));
        EXPECT_FALSE(screen->cellAt(row)->switchButton->isChecked());
    }
    EXPECT_EQ(screen->cellAt(4)->iconName, QStringLiteral("air-conditiong"));
    EXPECT_EQ(screen->saveButton->text(), L(QStringLiteral("save_preferences_button")));
    ASSERT_TRUE(UserTaps::tap(screen->saveButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("EditPreferences")));
    const QJsonObject body = sentBody();
    EXPECT_EQ(body.size(), 8);
    for (const QString& key : requestKeys())
        EXPECT_EQ(body.value(key), QJsonValue(false)) << key.toStdString();
}

TEST_F(UserPreferencesTest, ASaveStoresTheServersFlagsWithTheEarlierTokensAndCloses)
{
    // The server's record carries a fresh token entry; the one held stays.
    Token held;
    held.accessToken = storedToken();
    held.issued = QStringLiteral("held");
    AppUser::shared().updateUserData([&](UserModel& user) { user.token = QList<Token> { held }; });
    UserPreferencesVC* screen = open();
    QPointer<UserPreferencesVC> alive(screen);
    ASSERT_TRUE(UserTaps::tap(screen->cellAt(0)->switchButton)); // luggage
    ASSERT_TRUE(UserTaps::tap(screen->cellAt(7)->switchButton)); // Wi-Fi
    ASSERT_TRUE(UserTaps::tap(screen->saveButton));
    ASSERT_TRUE(waitForRequests(QStringLiteral("EditPreferences")));
    EXPECT_EQ(sentBody().value("LikePets"), QJsonValue(true));
    EXPECT_EQ(sentBody().value("HaveWifi"), QJsonValue(true));
    EXPECT_EQ(sentBody().value("DeliverPost"), QJsonValue(false));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerTitle(), L(QStringLiteral("Message")));

    const auto& user = AppUser::shared().userData();
    EXPECT_EQ(user->likePets, true);
    EXPECT_EQ(user->haveWifi, true);
    EXPECT_EQ(user->haveDeliverPost, false);
    ASSERT_TRUE(user->token);
    ASSERT_EQ(user->token->size(), 1);
    EXPECT_EQ(user->token->first().issued, QStringLiteral("held"));
    EXPECT_EQ(AppUser::shared().loadUser()->haveWifi, true);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // Reopened, the stored values show.
    UserPreferencesVC* again = open();
    EXPECT_TRUE(again->cellAt(0)->switchButton->isChecked());
    EXPECT_TRUE(again->cellAt(7)->switchButton->isChecked());
    EXPECT_FALSE(again->cellAt(6)->switchButton->isChecked());
}

TEST_F(UserPreferencesTest, NoUserOrAFailureKeepsTheScreenAndTheSwitches)
{
    struct Case {
        DevReply reply;
        bool banner;
    };
    const Case cases[] = { { DevServer::modelReply(QJsonValue::Null), false },
        { DevServer::errorReply(400, 48), true } };
    int sent = 0;
    for (const Case& c : cases) {
        BannerQueue::shared().clear();
        UserPreferencesVC* screen = open();
        ASSERT_TRUE(UserTaps::tap(screen->cellAt(2)->switchButton));
        server.scriptNext(QStringLiteral("EditPreferences"), c.reply);
        ASSERT_TRUE(UserTaps::tap(screen->saveButton));
        ASSERT_TRUE(waitForRequests(QStringLiteral("EditPreferences"), ++sent));
        EXPECT_EQ(nav->topViewController(), screen);
        EXPECT_TRUE(screen->cellAt(2)->switchButton->isChecked());
        EXPECT_EQ(AppUser::shared().userData()->likeMusic.value_or(false), false);
        EXPECT_EQ(waitForBanner(), c.banner);
        if (c.banner) {
            EXPECT_EQ(bannerTitle(), L(QStringLiteral("Error")));
        }
        nav->popViewController(false);
        settle();
    }
}

TEST_F(UserPreferencesTest, TheServerRefusesAMissingFlag)
{
    QVariantMap body;
    for (const QString& key : requestKeys())
        body.insert(key, true);
    body.remove(QStringLiteral("HaveWifi"));
    int status = 0;
    ReplyHandling::send(UserRoutes::editPreferences(body).makeRequest(), nullptr,
        [&](const HttpResponse& reply) { status = reply.status; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status != 0; }, 5000));
    EXPECT_EQ(status, 400);
}
