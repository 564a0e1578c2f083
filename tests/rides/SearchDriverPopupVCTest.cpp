/*
 * Follows the driver search popup through its countdown, its polls and its ways to end: a captain
 * found, time run out, or a cancel. The popup usually opens from a request screen built on a
 * pending offer. The test clock drives both timers, so tick() decides which second the popup is in
 * and when the next poll is due. The last test checks the two table rows on their own.
 */
#include "rides/SearchDriverPopupVC.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "rides/NoResultTableViewCell.h"
#include "rides/RequestUberTripVC.h"
#include "rides/SearchDriverTableViewCell.h"
#include "rides/UberMapVC.h"
#include "rides/core/NoResultTableViewCellDelegate.h"
#include "rides/core/RequestUberTripPresenter.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/RideScreenFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString pollPath = QStringLiteral("/api/GetMyOfferTrip");
const QString cancelPath = QStringLiteral("/api/CancelMyOfferTrip");

struct SearchDriverPopupVCTest : RideScreenFixture {
    QPointer<RequestUberTripVC> request;
    // The popup deletes itself from the test's point of view, so a null pointer here is the sign
    // that it has closed.
    QPointer<SearchDriverPopupVC> popup;
    qint64 tripId = 0;
    int found = 0;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        storeSession(1, UserType::passenger);
        // Counts the refresh notification, which goes out when a captain is found while the
        // request screen is there.
        NotificationCenter::shared().addObserver(&server,
            AppNotificationNames::refreshReservationsForPassengerNotification,
            [this](const Notification&) { ++found; });
    }

    // The request screen opened on a pending offer, with its search popup up.
    void openOnOffer()
    {
        tripId = postOffer();
        request = new RequestUberTripVC(tripRecord(tripId), std::nullopt, std::nullopt);
        push(request);
        // The request screen presents the popup itself because the trip it was given is still
        // pending; the test only picks it up.
        popup = qobject_cast<SearchDriverPopupVC*>(request->presentedViewController());
        ASSERT_TRUE(popup);
    }

    // Moves one second at a time and lets the pending events run after each step, so that
    // countdown and polls are handled in their order.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1000);
            settle();
        }
    }
};

TEST_F(SearchDriverPopupVCTest, CountsDownFromTheMetadataAndPollsEveryTenSeconds)
{
    openOnOffer();
    EXPECT_EQ(popup->totalTime, 120);
    EXPECT_EQ(popup->titleLabel->text(), L(QStringLiteral("search_for_captain")));
    EXPECT_TRUE(popup->backButton->isHidden());
    // Opening the popup does not poll; the first request comes only after ten seconds.
    EXPECT_EQ(requestCount(pollPath), 0);
    tick(1);
    EXPECT_EQ(popup->countdownLabel->text(), QStringLiteral("01:59"));
    // With the one second above this makes ten, the moment of the first poll.
    tick(9);
    ASSERT_TRUE(waitFor([&] { return requestCount(pollPath) == 1; }));
    settle();
    // No captain yet: the search goes on.
    EXPECT_TRUE(popup);
    EXPECT_EQ(found, 0);

    // The acceptance happens on the server only, so the popup learns of it at its next poll, at
    // second 20.
    server.rides().accept(tripId);
    tick(10);
    // The map takes the place of the request screen: two screens remain, home and the map, and not
    // three.
    ASSERT_TRUE(waitFor([&] {
        return navigation->viewControllers().size() == 2
            && qobject_cast<UberMapVC*>(navigation->viewControllers().last());
    }));
    settle();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(navigation->viewControllers().first(), home.data());
    EXPECT_FALSE(qobject_cast<UberMapVC*>(navigation->viewControllers().last())->isDriver());
    EXPECT_FALSE(popup);
    const int polls = requestCount(pollPath);
    // Two more polls would fall into these 20 seconds if the timer had outlived the popup.
    tick(20);
    EXPECT_EQ(requestCount(pollPath), polls);
}

TEST_F(SearchDriverPopupVCTest, WithoutMetadataTheSearchLastsThreeMinutesAndEndsWithoutCancel)
{
    // Removed before the popup is created, so that it has to use its own default of 180 seconds.
    AppConstants::shared().appMetaData.reset();
    openOnOffer();
    EXPECT_EQ(popup->totalTime, 180);
    tick(180);
    EXPECT_EQ(popup->countdownLabel->text(), QStringLiteral("00:00"));
    // The popup still stands at 00:00 and closes on the second after it, so the search takes 181
    // ticks to go away.
    tick(1);
    settle();
    EXPECT_FALSE(request->presentedViewController());
    EXPECT_EQ(requestCount(cancelPath), 0);
}

TEST_F(SearchDriverPopupVCTest, ACaptainFoundAfterTheScreenWentOnlyClosesThePopup)
{
    tripId = postOffer();
    showWindow();
    // Presented on the home screen with no request screen behind it, so there is nobody to open
    // the map.
    popup = new SearchDriverPopupVC;
    home->present(popup, false);
    settle();
    server.rides().accept(tripId);
    tick(10);
    ASSERT_TRUE(waitFor([&] { return !popup; }));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(found, 0);
}

TEST_F(SearchDriverPopupVCTest, APollFailureShowsItsMessageAndTheSearchGoesOn)
{
    openOnOffer();
    // Only the first poll gets this error; the trip itself is still pending on the server.
    server.scriptNext(QStringLiteral("GetMyOfferTrip"), DevServer::errorReply(400, 38));
    tick(10);
    ASSERT_TRUE(waitFor([&] { return requestCount(pollPath) == 1; }));
    settle();
    EXPECT_TRUE(popup);
    EXPECT_TRUE(popup->isSearching());
}

TEST_F(SearchDriverPopupVCTest, CancelSendsOnceAndClosesAtOnceThenNothingPolls)
{
    openOnOffer();
    // A quick double tap: both presses land before the loop lets the closed popup go, so
    // they are made directly.
    popup->cancelButton->click();
    popup->cancelButton->click();
    settle();
    // The popup is gone before the cancel reply is waited for, so closing does not depend on the
    // server.
    EXPECT_FALSE(request->presentedViewController());
    ASSERT_TRUE(waitFor([&] { return requestCount(cancelPath) == 1; }));
    // Long enough for two polls, had the cancel left the timer running.
    tick(20);
    EXPECT_EQ(requestCount(cancelPath), 1);
    EXPECT_EQ(requestCount(pollPath), 0);
}

// The offer waiting popup as the no-result row sees its host.
struct FakeRowHost : QObject, NoResultTableViewCellDelegate {
    int refreshes = 0;
    void noResultCellDidTapRefresh() override { ++refreshes; }
};

TEST(SearchDriverRows, TheSearchRowCannotCancelAndTheNoResultRowRefreshesThroughItsHost)
{
    SearchDriverTableViewCell searching;
    EXPECT_TRUE(searching.cancelButton->isHidden());
    EXPECT_EQ(searching.searchForCaptainLabel->text(), L(QStringLiteral("Searching For Captain")));

    NoResultTableViewCell none;
    // The row has to be on screen before UserTaps can press its button.
    ASSERT_TRUE(showOnScreen(&none));
    EXPECT_EQ(none.backButton->text(), L(QStringLiteral("Refresh")));
    ASSERT_TRUE(UserTaps::tap(none.backButton)); // no host: nothing
    FakeRowHost host;
    none.delegate = &host;
    ASSERT_TRUE(UserTaps::tap(none.backButton));
    // The count is 1 although the button was tapped twice: the first tap came before the delegate
    // was set and is not made up for later.
    EXPECT_EQ(host.refreshes, 1);
}

} // namespace
