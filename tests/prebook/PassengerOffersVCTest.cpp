/*
 * Drives the passenger's prebooked trips tab in a real window against the in-process devserver.
 * SetUp signs the passenger in and installs the screens, and each test builds its own tab inside a
 * navigation controller, through show() where a window is needed. Taps, swipes and notifications
 * go in at one end, and the server's request log, the pager and the navigation stack are read at
 * the other. Replies arrive through the event loop, so most checks wait first.
 */
#include "tests/prebook/PrebookTestSupport.h"
#include "tests/support/UserTaps.h"

#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "prebook/PassengerOffersVC.h"
#include "prebook/PrebookScreens.h"
#include "prebook/PrebookingTripDetailsVC.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/AppColors.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"

#include <QPushButton>

namespace {

struct PassengerOffersTest : PrebookServerTest {
    std::unique_ptr<Window> window;
    NavigationController* navigation = nullptr;
    PassengerOffersVC* tab = nullptr;

    void SetUp() override
    {
        PrebookServerTest::SetUp();
        // This is process-wide state, which is why TearDown switches it off again for the tests
        // that follow.
        Animations::setInstant(true);
        PrebookScreens::install();
        signIn(sara, UserType::passenger);
        window = std::make_unique<Window>();
    }
    void TearDown() override
    {
        // The window goes first and its deferred deletions are delivered at once, while the server
        // and the shared services still stand. The base TearDown takes those away afterwards.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Animations::setInstant(false);
        PrebookServerTest::TearDown();
    }
    // Gives null for an index past the pages or a page of another class.
    PassengerTripsVC* list(int index) const
    {
        return qobject_cast<PassengerTripsVC*>(
            tab->pagerViewController->subViewControllers().value(index));
    }
    // The plural matters: it matches both list requests but not
    // "cancelPrebookingTrip?PrebookingTripId=...", so a cancel never counts as a list reload.
    QStringList listRequests() const
    {
        QStringList out;
        for (const QString& line : sent()) {
            if (line.contains(u"PrebookingTrips"))
                out << line;
        }
        return out;
    }
    void show()
    {
        tab = new PassengerOffersVC(QStringLiteral("offers_tab"), AppColors::main());
        navigation = new NavigationController(tab);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void post()
    {
        NotificationCenter::shared().post(
            AppNotificationNames::refreshPrebookingForPassengerNotification);
    }
};

TEST_F(PassengerOffersTest, ListsLoadWhenShownAndAgainOnTheNotification)
{
    {
        // Before its view has loaded, the notification does nothing.
        PassengerOffersVC unloaded(QStringLiteral("offers_tab"), AppColors::main());
        ASSERT_FALSE(unloaded.isViewLoaded());
        post();
        EXPECT_FALSE(unloaded.pagerViewController);
    }
    // Waiting for an idle server gives a stray request time to reach the log before it is checked
    // for being empty.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(listRequests().isEmpty());

    show();
    ASSERT_TRUE(waitFor([this] { return !listRequests().isEmpty(); }));
    ASSERT_TRUE(server.waitIdle());
    // Two segments, but one request: the second list asks for nothing until it is shown or
    // notified.
    EXPECT_EQ(listRequests(), QStringList { "GET GetCurrentPrebookingTrips?Page=0" });
    EXPECT_EQ(tab->segmentedControl->buttons().size(), 2);

    // The previous list, never shown, is asked for its first page too.
    server.clearRequests();
    post();
    ASSERT_TRUE(waitFor([this] { return listRequests().size() == 2; }));
    EXPECT_EQ(listRequests(),
        (QStringList {
            "GET GetCurrentPrebookingTrips?Page=0", "GET GetPreviousPrebookingTrips?Page=0" }));
}

TEST_F(PassengerOffersTest, StripAndPagesStayInStep)
{
    show();
    ASSERT_TRUE(waitFor([this] { return !listRequests().isEmpty(); }));
    // Drops the first list's request, so first() below can only come from the tap.
    server.clearRequests();

    ASSERT_TRUE(UserTaps::tap(tab->segmentedControl->buttons().at(1)));
    EXPECT_EQ(tab->pagerViewController->viewControllers(), QList<ViewController*> { list(1) });
    ASSERT_TRUE(waitFor([this] { return !listRequests().isEmpty(); }));
    EXPECT_EQ(listRequests().first(), "GET GetPreviousPrebookingTrips?Page=0");
    ASSERT_TRUE(UserTaps::tap(tab->segmentedControl->buttons().at(1))); // the shown one again
    EXPECT_EQ(tab->pagerViewController->viewControllers(), QList<ViewController*> { list(1) });

    // A swipe back moves the strip.
    PagerVC* pager = tab->pagerViewController;
    const int width = pager->width();
    // The drag is mirrored for right-to-left layouts. With a width of 400 it runs from 10 to 390,
    // or from 390 to 10.
    const bool rtl = pager->layoutDirection() == Qt::RightToLeft;
    pager->beginSwipe(rtl ? width - 10 : 10);
    pager->moveSwipe(rtl ? 10 : width - 10);
    pager->endSwipe(rtl ? 10 : width - 10);
    ASSERT_TRUE(waitFor([this] { return tab->segmentedControl->selectedSegmentIndex() == 0; }));
    EXPECT_EQ(RoundedSegmentedControl::titleColor(tab->segmentedControl->buttons().at(0)),
        tab->segmentedControl->selectorTextColor());
}

TEST_F(PassengerOffersTest, ARowOpensItsPrebookedTrip)
{
    show();
    PassengerTripsVC* current = list(0);
    // The id can be read only after the server's rows have come in.
    ASSERT_TRUE(waitFor([current] { return current->presenter->rowCount() > 0; }));
    const std::optional<qint64> id = current->presenter->tripIdAt(0);
    ASSERT_TRUE(id);
    current->presenter->didSelectTrip(0);
    auto* details = qobject_cast<PrebookingTripDetailsVC*>(navigation->topViewController());
    ASSERT_TRUE(details);
    ASSERT_TRUE(waitFor([this, id] {
        return sent().count(QStringLiteral("GET getTripDetailsForPassenger?tripId=%1").arg(*id))
            == 1;
    }));
    ASSERT_TRUE(server.waitIdle());

    // Cancelling the request there pops back and both lists start again from page 0.
    server.clearRequests();
    ASSERT_TRUE(UserTaps::scrollTo(details->cancelOrRejectTripButton));
    ASSERT_TRUE(UserTaps::tap(details->cancelOrRejectTripButton));
    AlertController* alert = nullptr;
    // The alert is looked up anew on each pass, because it is not up yet right after the tap.
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        alert = qobject_cast<AlertController*>(details->presentedViewController());
        return alert != nullptr;
    }));
    alert->triggerAction(0);
    ASSERT_TRUE(waitFor([this] { return navigation->topViewController() == tab; }));
    ASSERT_TRUE(waitFor([this] { return listRequests().size() == 2; }));
    EXPECT_EQ(listRequests(),
        (QStringList {
            "GET GetCurrentPrebookingTrips?Page=0", "GET GetPreviousPrebookingTrips?Page=0" }));
    // The cancel comes before both list requests, so the lists reload with the trip already
    // cancelled.
    EXPECT_EQ(
        sent().first(), QStringLiteral("GET cancelPrebookingTrip?PrebookingTripId=%1").arg(*id));
}

} // namespace
