/*
 * Opens the screen with the passenger's current and previous rides and judges it by the requests
 * the test server recorded. The first showing loads the current rides alone, while the refresh
 * notification loads both lists again. The segment strip and the pager are then checked to follow
 * each other.
 */
#include "carpool/PassengerReservationsVC.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "ui/AppColors.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"

#include <QTest>

namespace {

struct PassengerReservationsVCTest : RouteSearchFixture {
    QStringList listRequests() const
    {
        QStringList out;
        for (const DevRequest& r : server.requests())
            if (r.path.contains(u"PassengerCurrentRides")
                || r.path.contains(u"PassengerPreviousRides"))
                out << r.path.section(u'/', -1) + u'?' + QString::fromLatin1(r.query);
        // Keeps the last path segment and the query, as in "getPassengerCurrentRides?Page=0".
        return out;
    }
    static void post()
    {
        NotificationCenter::shared().post(
            AppNotificationNames::refreshReservationsForPassengerNotification);
    }
};

TEST_F(PassengerReservationsVCTest, ListsLoadWhenShownAndBothAgainOnTheNotification)
{
    {
        PassengerReservationsVC unloaded(QStringLiteral("reservations_tab"), AppColors::main());
        // The notification arrives before the view is loaded, and it must neither build the pager
        // nor cause a request.
        post();
        EXPECT_FALSE(unloaded.pagerViewController);
    }
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(listRequests().isEmpty());

    auto* tab = new PassengerReservationsVC(QStringLiteral("reservations_tab"), AppColors::main());
    showPushed(tab);
    ASSERT_TRUE(waitFor([this] { return !listRequests().isEmpty(); }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(listRequests(), QStringList { "getPassengerCurrentRides?Page=0" });
    EXPECT_EQ(tab->segmentedControl->buttons().size(), 2);

    // Drops the request of the first load, so the two awaited below can come from the notification
    // alone.
    server.clearRequests();
    post();
    ASSERT_TRUE(waitFor([this] { return listRequests().size() == 2; }));
    // The comparison includes the order, current rides before previous ones.
    EXPECT_EQ(listRequests(),
        (QStringList { "getPassengerCurrentRides?Page=0", "getPassengerPreviousRides?Page=0" }));

    // A tapped segment shows its page; a swipe moves the strip.
    tab->segmentDidChange(1);
    EXPECT_EQ(tab->pagerViewController->viewControllers().value(0),
        tab->pagerViewController->subViewControllers().value(1));
    tab->pageDidChange(0);
    EXPECT_EQ(tab->segmentedControl->selectedSegmentIndex(), 0);
}

} // namespace
