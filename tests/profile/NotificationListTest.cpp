/*
 * Drives the notification list inside the app shell against the test server: opening, paging,
 * failure, date text, row taps and pushed messages. The fixture signs in user 1 as a passenger on
 * tab 0, and open() puts the list on that tab's navigation controller. The tests then scroll, pull
 * or select, and compare the queries the server received, the presenter's page and listItems, and
 * the widgets on screen. Replies arrive through the event loop, so the checks on them come after
 * waitForRequests() or waitIdle().
 */
#include "tests/profile/ProfileTestSupport.h"

#include "platform/Badge.h"
#include "profile/NotificationTableViewCell.h"
#include "profile/NotificationsVC.h"
#include "profile/core/NotificationsPresenter.h"
#include "tests/support/TimeZoneGuard.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/ListBackground.h"
#include "ui/RefreshControl.h"

#include <QJsonArray>
#include <QLabel>
#include <ctime>

namespace {
struct NotificationListTest : ProfileTest {
    NavigationController* nav = nullptr;
    void SetUp() override
    {
        ProfileTest::SetUp();
        signIn(1, UserType::passenger);
        openTab(0);
        // Fetched after openTab(), because that call installs a new home root and an earlier
        // pointer would belong to the old one.
        nav = tabNavigation(0);
    }
    NotificationsVC* open()
    {
        // Starting from a count other than 0 gives the later check for 0 its meaning: opening the
        // list clears the badge.
        Badge::shared().setNumber(4);
        Coordinator::openNotifications(nav);
        settle();
        return qobject_cast<NotificationsVC*>(nav->topViewController());
    }
    // Raw query strings in the order of arrival, so index 1 is the second load, such as "Page=1".
    QStringList pagesAsked() const
    {
        QStringList pages;
        for (const DevRequest& r : server.requestsTo(QStringLiteral("/api/GetAllNotification")))
            pages << QString::fromLatin1(r.query);
        return pages;
    }
    // Null when the list has no background of this class, so the tests assert the result first.
    static ApiErrorBackgroundView* background(NotificationsVC* list)
    {
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(list->moreTableView));
    }
};
} // namespace

TEST_F(NotificationListTest, PagesOfThirtyLoadAsTheLastRowShowsAndAPullAppends)
{
    NotificationsVC* list = open();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification")));
    EXPECT_EQ(Badge::shared().number(), 0);
    const DevRequest first = server.requestsTo(QStringLiteral("/api/GetAllNotification")).first();
    EXPECT_EQ(first.query, "Page=0");
    EXPECT_TRUE(first.header("Authorization").startsWith("Bearer "));
    // The user has 42 rows on the server: page 0 brings 30 and page 1 the other 12.
    ASSERT_EQ(list->presenter->listItems.size(), 30);
    EXPECT_EQ(list->presenter->pageSize, 30);
    EXPECT_EQ(pagesAsked().size(), 1); // the first screenful is far from row 29

    list->moreTableView->scrollToBottom();
    // Calling this directly makes the check for the last loaded row run at a known moment. Row 29
    // now shows, so page 1 is requested.
    list->rowsBecameVisible();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification"), 2));
    EXPECT_EQ(pagesAsked().value(1), QStringLiteral("Page=1"));
    EXPECT_EQ(list->presenter->listItems.size(), 42);
    EXPECT_EQ(list->moreTableView->count(), 42);
    list->moreTableView->scrollToBottom();
    list->rowsBecameVisible();
    // With 42 rows loaded, showing the last one again sends nothing. Waiting for idle first means
    // that a request still under way would be counted.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(pagesAsked().size(), 2);

    // A pull doesn't start over at page 0. It asks for the next page, here Page=2, and since that
    // adds nothing the 42 rows remain.
    RefreshControl::of(list->moreTableView)->pull();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification"), 3));
    EXPECT_EQ(pagesAsked().value(2), QStringLiteral("Page=2"));
    EXPECT_EQ(list->presenter->listItems.size(), 42);
    // A second load while one runs sends nothing.
    list->presenter->loadNotifications(list->presenter->page);
    list->presenter->loadNotifications(list->presenter->page);
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification"), 4));
    // The idle wait must precede the exact count, since waitForRequests() is content with 4 or
    // more.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(pagesAsked().size(), 4);
}

TEST_F(NotificationListTest, AnEmptyFirstPageShowsNoNotifications)
{
    // Scripted before open(), because opening the list already sends the first request.
    server.scriptNext(QStringLiteral("GetAllNotification"), DevServer::modelReply(QJsonArray {}));
    NotificationsVC* list = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification")));
    ASSERT_TRUE(background(list));
    EXPECT_EQ(background(list)->error(), CustomAPIError(CustomAPIError::NoNotifications));
    // An empty page still counts as loaded, so page moves from 0 to 1.
    EXPECT_EQ(list->presenter->page, 1);
    EXPECT_EQ(list->presenter->pageSize, 30);
    // With no rows there is no last row to reach, so this sends nothing.
    list->rowsBecameVisible();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(pagesAsked().size(), 1);
}

TEST_F(NotificationListTest, AFailureShowsItsBackgroundAndKeepsTheRows)
{
    NotificationsVC* list = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification")));
    // Scripted only after page 0 has loaded, so the failure meets the pull's request and not the
    // first one.
    server.scriptNext(QStringLiteral("GetAllNotification"), DevServer::errorReply(500, 500));
    RefreshControl::of(list->moreTableView)->pull();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification"), 2));
    ASSERT_TRUE(background(list));
    EXPECT_EQ(list->presenter->listItems.size(), 30);
    // page advances on success only. It stays 1 here, so the next load asks for the same page
    // again and skips no rows.
    EXPECT_EQ(list->presenter->page, 1);
    EXPECT_EQ(Badge::shared().number(), 0);
}

TEST_F(NotificationListTest, DatesReadAsUtcAndShowInTheDeviceZoneAndLanguage)
{
    // The result depends on the device zone, so the guard pins it: in UTC, 14:07 stays 14:07 and
    // reads 02:07 PM.
    const TimeZoneGuard zone("UTC");
    EXPECT_EQ(NotificationTableViewCell::displayDate(QStringLiteral("2024-03-05T14:07:00.123")),
        QStringLiteral("05-03-2024 , 02:07 PM"));
    // A date with no time part comes back as it was given.
    EXPECT_EQ(NotificationTableViewCell::displayDate(QStringLiteral("2024-03-05")),
        QStringLiteral("2024-03-05"));
    setLanguage(true);
    EXPECT_EQ(NotificationTableViewCell::displayDate(QStringLiteral("2024-03-05T14:07:00.123")),
        QString::fromUtf8("٠٥-٠٣-٢٠٢٤ , ٠٢:٠٧ م"));
}

TEST_F(NotificationListTest, ATypeFiveRowOpensItsTripAndTypeOneNothing)
{
    NotificationsVC* list = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification")));
    const auto& rows = list->presenter->listItems;
    // The distance from begin() is the row index that didSelectNotification() takes. It would
    // equal rows.size() if nothing matched, so the first page must hold a row of type 1, and of
    // type 5 further down.
    const int general = int(std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.notificationType == 1;
    }) - rows.begin());
    list->presenter->didSelectNotification(general);
    settle();
    EXPECT_EQ(nav->topViewController(), list);
    const int trip = int(std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.notificationType == 5;
    }) - rows.begin());
    // The trip row goes second, because it changes the top screen that the type 1 check compares
    // with the list.
    list->presenter->didSelectNotification(trip);
    settle();
    EXPECT_NE(nav->topViewController(), list);
}

TEST_F(NotificationListTest, WhatTheServerPushedToTheUserIsListedFirst)
{
    // The tokens tie a push to a user: what goes to user 2's phone must not turn up in user 1's
    // list.
    server.state().notifications.addDeviceToken(1, QStringLiteral("sara-phone"));
    server.state().notifications.addDeviceToken(2, QStringLiteral("fahad-phone"));
    // Kept whether or not a phone was connected to receive it.
    server.services().pushTo(
        { QStringLiteral("sara-phone") }, { { "NotificationType", "5" }, { "TripId", "1001" } });
    server.services().pushTo({ QStringLiteral("fahad-phone") }, { { "NotificationType", "1" } });
    NotificationsVC* list = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetAllNotification")));
    // Still 30, since the pushed row takes a place on page 0: one new row and 29 older ones.
    ASSERT_EQ(list->presenter->listItems.size(), 30);
    const UserNotificationsModel& pushed = list->presenter->listItems.first();
    EXPECT_EQ(pushed.message, QStringLiteral("Your captain has updated the trip."));
    // The push carries "5" and "1001" as text, and the list reads them back as numbers.
    EXPECT_EQ(pushed.notificationType, 5);
    EXPECT_EQ(pushed.tripId, 1001);
    EXPECT_EQ(pushed.receiverId, 1);
    EXPECT_EQ(list->presenter->listItems.value(1).id, 42); // then the older ones
    auto* cell = qobject_cast<NotificationTableViewCell*>(
        list->moreTableView->itemWidget(list->moreTableView->item(0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->messageDescLabel->text(), QStringLiteral("Your captain has updated the trip."));
}
