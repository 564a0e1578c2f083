/*
 * Exercises the profile tab and its personal menu in the running shell: which rows a user type
 * gets, what a tap opens, and how logout, account deletion and mode switching end or keep the
 * session. openProfile() signs a user in and returns the root screen of tab 3; confirmRow() taps a
 * row and answers the alert it raises. Results are read from shared state such as the keychain,
 * the user defaults, the analytics queue and the window's root. That state outlives a screen, so
 * SetUp and TearDown also reset the analytics and the running trip flag.
 */
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/UserTaps.h"

#include "app/PendingScreen.h"
#include "net/CustomAPIError.h"
#include "net/KeychainService.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/AlertController.h"
#include "profile/MenuTableView.h"
#include "profile/MoreItemTableViewCell.h"
#include "profile/PersonalProfileVC.h"
#include "profile/ProfileTabVC.h"
#include "rides/core/TripManager.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadPool>

namespace {
struct ProfileTabTest : ProfileTest {
    void SetUp() override
    {
        ProfileTest::SetUp();
        // Reset before initialize(), so that events queued by an earlier test don't show up in
        // eventNames().
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
    }
    void TearDown() override
    {
        ProductAnalytics::mainInstance().reset();
        // The flag is shared by the whole process; left true, it would block the mode switch in a
        // later test.
        TripManager::shared().hasRunningTrip = false;
        ProfileTest::TearDown();
    }
    // Signing in comes before openTab(), which builds a new home root, so the screens are made for
    // this user. A screen returned by an earlier call belongs to the root that was replaced.
    ProfileTabVC* openProfile(int userId, UserType type)
    {
        signIn(userId, type);
        openTab(3);
        return tabRoot<ProfileTabVC>(3);
    }
    // Titles as displayed, in row order, so an index in this list is also the row number for
    // UserTaps::tapRow().
    static QStringList rowTitles(MenuTableView* table)
    {
        QStringList titles;
        for (int i = 0; i < table->count(); ++i)
            titles << qobject_cast<MoreItemTableViewCell*>(table->itemWidget(table->item(i)))
                          ->nameLabel->text();
        return titles;
    }
    // Settles first, so that an alert presented from the event loop is in place. Null if nothing,
    // or another kind of screen, is presented.
    AlertController* alertOn(ViewController* screen)
    {
        settle();
        return qobject_cast<AlertController*>(screen->presentedViewController());
    }
    // Reads the local queue, so no event has to be sent for a test to see it.
    QStringList eventNames() const
    {
        QStringList names;
        for (const auto& event : ProductAnalytics::mainInstance().queuedEvents())
            names << event.name;
        return names;
    }
    // Taps the row with the title key and answers its confirmation.
    void confirmRow(ProfileTabVC* profile, const char* key, bool confirm)
    {
        // Titles are compared in the current language through L(). indexOf() gives -1 if the user
        // has no such row, which the next check catches.
        const int row = int(rowTitles(profile->tableView).indexOf(L(QString::fromLatin1(key))));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(UserTaps::tapRow(profile->tableView, row));
        AlertController* alert = alertOn(profile);
        // A failed ASSERT leaves only this helper. The calling test goes on, and its own waits and
        // checks then fail.
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions()[0].title(), L(QStringLiteral("Confirm")));
        EXPECT_EQ(alert->actions()[1].style(), AlertAction::Style::Destructive);
        // Index 0 confirms and index 1, the one styled destructive, cancels.
        alert->triggerAction(confirm ? 0 : 1);
        settle();
    }
    bool onLoginRoot() const
    {
        // The login screen (a stand-in in this program) alone in a navigation root.
        auto* nav = qobject_cast<NavigationController*>(root());
        // While the home root is installed the root is a tab bar controller, so the cast gives
        // null and the answer is false.
        return nav && nav->viewControllers().size() == 1;
    }
};

// Turns item cases into displayed titles, keeping their order. The language must be set
// beforehand, since L() translates at the time of the call.
template <typename T> QStringList keys(const QList<T>& items, QString (*title)(T))
{
    QStringList out;
    for (T item : items)
        out << L(title(item));
    return out;
}
} // namespace

TEST_F(ProfileTabTest, RowsFollowTheUserTypeAndTheHeaderShowsTheUser)
{
    const QStringList all = keys(ProfileTabItemTypes::allCases(), &ProfileTabItemTypes::title);
    ProfileTabVC* captain = openProfile(2, UserType::captain);
    EXPECT_EQ(rowTitles(captain->tableView), all);
    // A captain has the full set of seven rows, and the table is exactly as tall as they are
    // together.
    EXPECT_EQ(captain->tableView->height(), 7 * MenuTableView::rowHeight);
    EXPECT_EQ(captain->userNameLabel->text(), QStringLiteral("Fahad Al-Qahtani"));
    EXPECT_EQ(captain->userPhoneLabel->text(), QStringLiteral("+966 551234567"));

    QStringList passengerRows = all;
    // A passenger gets the same rows in the same order less this one, so the rows after it move up
    // by one.
    passengerRows.removeAll(L(QStringLiteral("car_management")));
    ProfileTabVC* passenger = openProfile(1, UserType::passenger);
    EXPECT_EQ(rowTitles(passenger->tableView), passengerRows);

    // With no stored user type the menu stays empty; it doesn't fall back to one of the types.
    defaults->remove(QStringLiteral("UserTypeID"));
    ProfileTabVC none(AppColors::main());
    none.loadViewIfNeeded();
    EXPECT_EQ(none.tableView->count(), 0);

    // No country code: a leading blank. The header follows later profile updates.
    AppUser::shared().updateUserData([](UserModel& user) {
        user.phoneKey.reset();
        user.name = QStringLiteral("Sara H.");
    });
    // Posted after the record has changed, so the open header has the new values to read.
    NotificationCenter::shared().post(QStringLiteral("ProfileDataUpdate"));
    EXPECT_EQ(passenger->userPhoneLabel->text(), QStringLiteral(" 501234567"));
    EXPECT_EQ(passenger->userNameLabel->text(), QStringLiteral("Sara H."));
}

TEST_F(ProfileTabTest, RowsOpenTheirScreensAndAGuideIsToldHeIsOne)
{
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    NavigationController* nav = profile->navigationController();
    ASSERT_TRUE(UserTaps::tapRow(profile->tableView, 0));
    auto* personal = qobject_cast<PersonalProfileVC*>(nav->topViewController());
    ASSERT_TRUE(personal);
    EXPECT_EQ(personal->title(), L(QStringLiteral("my_profile")));
    // Observing follows visibility: the tab screen stops when it is covered and starts again when
    // the pop brings it back.
    EXPECT_TRUE(personal->isObserving);
    EXPECT_FALSE(profile->isObserving);
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(profile->isObserving);
    // Exactly one observer after the return shows that starting again doesn't add a second, which
    // would handle each size change twice.
    EXPECT_EQ(profile->tableView->contentSizeObservers(), 1);

    for (int row : { 1, 2 }) { // wallet, saved places
        ASSERT_TRUE(UserTaps::tapRow(profile->tableView, row));
        // Two controllers are the tab root and the opened screen. The pop below returns to one
        // before the next tap.
        EXPECT_EQ(nav->viewControllers().size(), 2) << row;
        nav->popViewController(false);
        settle();
    }

    // The flag changes after the screen was built, so the tap has to go by the current user
    // record. Row 3 then shows a banner and pushes nothing.
    AppUser::shared().updateUserData([](UserModel& user) { user.isTourismExpert = true; });
    ASSERT_TRUE(UserTaps::tapRow(profile->tableView, 3));
    EXPECT_EQ(nav->viewControllers().size(), 1);
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L(QStringLiteral("you_already_expert")));
}

TEST_F(ProfileTabTest, PersonalMenuShowsFiveRowsForEveryType)
{
    const QStringList expected
        = keys(PersonalProfileItemTypes::allCases(), &PersonalProfileItemTypes::title);
    for (UserType type : { UserType::captain, UserType::passenger }) {
        // Ids go with types: user 2 is the captain and user 1 the passenger.
        signIn(type == UserType::captain ? 2 : 1, type);
        PersonalProfileVC menu(QStringLiteral("my_profile"), AppColors::main());
        menu.loadViewIfNeeded();
        EXPECT_EQ(rowTitles(menu.tableView), expected);
    }
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    ASSERT_TRUE(UserTaps::tapRow(profile->tableView, 0));
    auto* personal
        = qobject_cast<PersonalProfileVC*>(profile->navigationController()->topViewController());
    ASSERT_TRUE(personal);
    // The personal menu pushes onto the navigation controller it was itself pushed on, so the new
    // title is read from the profile tab's stack.
    ASSERT_TRUE(UserTaps::tapRow(personal->tableView, 2));
    EXPECT_EQ(profile->navigationController()->topViewController()->title(),
        L(QStringLiteral("favorites")));
}

TEST_F(ProfileTabTest, CancellingSendsNothing)
{
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    confirmRow(profile, "logout", false);
    confirmRow(profile, "delete_account", false);
    // Zero requests can be claimed only once the server is idle; an earlier count could miss one
    // on its way.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("Logout")), 0);
    EXPECT_EQ(requestCount(QStringLiteral("DeleteAccount")), 0);
    EXPECT_TRUE(AppUser::shared().userData());
}

TEST_F(ProfileTabTest, LogoutEndsTheSessionWhateverTheBooleanSays)
{
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    // Copied before logging out, because a completed logout removes the token from the keychain.
    const QString token = *storedToken();
    // A false value completes the logout too. What counts is that the reply holds a boolean, as
    // the null case in the next test shows.
    server.scriptNext(QStringLiteral("Logout"), DevServer::modelReply(false));
    confirmRow(profile, "logout", true);
    ASSERT_TRUE(waitForRequests(QStringLiteral("Logout")));
    const DevRequest sent = server.requestsTo(QStringLiteral("/api/Logout")).first();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + token.toUtf8());
    EXPECT_TRUE(eventNames().contains(QStringLiteral("User_LoggedOut")));
    // The event carries the id of user 1, so the id has to be taken before the user record is
    // cleared.
    EXPECT_EQ(ProductAnalytics::mainInstance().queuedEvents().last().properties.value("Id"), 1);
    // Session data sits in two stores, the keychain and the user defaults, and the logout must
    // clear both.
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(defaults->contains(QStringLiteral("AppUserKey")));
    EXPECT_FALSE(defaults->contains(QStringLiteral("UserTypeID")));
    EXPECT_TRUE(onLoginRoot());
}

TEST_F(ProfileTabTest, LogoutWithoutABooleanOrWithAnErrorKeepsTheSession)
{
    struct Case {
        DevReply reply;
        // Whether the user is told: a null value ends quietly, while an error reply shows a
        // message.
        bool banner;
    };
    const Case cases[] = { { DevServer::modelReply(QJsonValue::Null), false },
        { DevServer::errorReply(400, 45, QStringLiteral("no")), true } };
    // Runs on across both cases, because the server's request log isn't cleared between them: the
    // waits are for 1 request and then 2.
    int sent = 0;
    for (const Case& c : cases) {
        ProfileTabVC* profile = openProfile(1, UserType::passenger);
        // Drops banners left from earlier steps, so one seen at the end comes from this reply.
        BannerQueue::shared().clear();
        server.scriptNext(QStringLiteral("Logout"), c.reply);
        confirmRow(profile, "logout", true);
        ASSERT_TRUE(waitForRequests(QStringLiteral("Logout"), ++sent));
        EXPECT_FALSE(ActivityLoader::shared().isRunning());
        EXPECT_TRUE(storedToken());
        EXPECT_TRUE(AppUser::shared().userData());
        // The same pointer means that the home root was not rebuilt.
        EXPECT_EQ(tabRoot<ProfileTabVC>(3), profile);
        EXPECT_FALSE(eventNames().contains(QStringLiteral("User_LoggedOut")));
        // In the null case this takes the full two seconds, since it has to see that no banner
        // comes.
        EXPECT_EQ(waitForBanner(), c.banner);
    }
}

TEST_F(ProfileTabTest, DeletionEndsTheSessionRemovesTheBiometricItemAndBlocksTheLogin)
{
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    // Saved first, so that there is an item for the deletion to remove.
    KeychainService::saveBiometricCredentials(
        QStringLiteral("501234567"), QStringLiteral("123456"));
    confirmRow(profile, "delete_account", true);
    ASSERT_TRUE(waitForRequests(QStringLiteral("DeleteAccount")));
    // The reply's arrival doesn't prove that the keychain item is gone. Draining the global pool
    // lets work queued there finish, and the poll after it allows for anything that still needs
    // the event loop.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !keychain->read(
                KeychainService::biometricService, KeychainService::biometricAccount);
        },
        2000));
    EXPECT_TRUE(eventNames().contains(QStringLiteral("User_Delete_Account")));
    EXPECT_FALSE(storedToken());
    EXPECT_TRUE(onLoginRoot());

    // This login goes through a plain network manager and not the app's own network code, so the
    // answer shows how the server itself treats the deleted account.
    QNetworkAccessManager http;
    QNetworkRequest login(QUrl(server.origin()
        + QStringLiteral("/api/Users/Login?PhoneNumber=501234567&Password=123456")));
    login.setRawHeader("tavro-key", "any");
    QNetworkReply* reply = http.get(login);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    // The check is on the body, not on the HTTP status.
    EXPECT_TRUE(reply->readAll().contains("109"));
    reply->deleteLater();
}

TEST_F(ProfileTabTest, ARefusedDeletionKeepsTheSession)
{
    ProfileTabVC* profile = openProfile(1, UserType::passenger);
    // Unlike logout, deletion goes by the value: false means refused, so a banner shows and the
    // session stays.
    server.scriptNext(QStringLiteral("DeleteAccount"), DevServer::modelReply(false));
    confirmRow(profile, "delete_account", true);
    ASSERT_TRUE(waitForRequests(QStringLiteral("DeleteAccount")));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::operationNotCompleted).message());
    EXPECT_FALSE(eventNames().contains(QStringLiteral("User_Delete_Account")));
    EXPECT_TRUE(storedToken());
    EXPECT_EQ(tabRoot<ProfileTabVC>(3), profile);
}

TEST_F(ProfileTabTest, ACaptainOnATripCannotSwitchMode)
{
    ProfileTabVC* captain = openProfile(2, UserType::captain);
    // Set once the screen is open, so switchMode() has to read the flag at the time of the call.
    TripManager::shared().hasRunningTrip = true;
    captain->switchMode();
    AlertController* alert = alertOn(captain);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), L(QStringLiteral("You_can_not_switch_account_trip_started_trip")));
    EXPECT_EQ(AppUser::shared().userType(), UserType::captain);

    // The flag is cleared and the alert answered before the second try, which then switches to
    // passenger without another answer.
    TripManager::shared().hasRunningTrip = false;
    alert->triggerAction(0);
    settle();
    captain->switchMode();
    settle();
    EXPECT_EQ(AppUser::shared().userType(), UserType::passenger);
}
