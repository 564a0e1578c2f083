/*
 * Drives the cancel chain of a live ride with real taps: captain card, then confirmation, then
 * reasons list. A fake captain card stands at the bottom as the delegate and records what reaches
 * it, so the tests can check both the reason id sent and which popups are still open. The reasons
 * come from the shared app metadata, which SetUp fills before a popup is built. Closing is checked
 * through presentedViewController, from the top of the chain down.
 */
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/CancelTripPopupVC.h"
#include "trips/ReasonsPopupVC.h"
#include "trips/TripsScreens.h"

#include "ui/OptionCellView.h"

#include <QTest>

namespace {
// The captain card of a live ride, as the cancel chain sees it.
class FakeCaptainPopup : public ViewController, public CancelTripPopupVCDelegate {
public:
    // Keeps the ids in call order, so a missing, wrong or repeated call shows up in one
    // comparison.
    QList<int> cancelled;
    int dismissals = 0;
    void dismissPresented() override
    {
        // Counts and then really dismisses; without the dismissal the confirmation would stay up
        // and the waits for a closed chain would run out.
        ++dismissals;
        dismiss(true);
    }
    void onCancelTripFromPassengerSide(int reasonId) override { cancelled << reasonId; }
};

struct CancelReasonsPopup : TripRecordTest {
    Window window;
    FakeCaptainPopup* captain = nullptr;

    void SetUp() override
    {
        TripRecordTest::SetUp();
        Animations::setInstant(true);
        TripsScreens::install();
        // Puts a fresh record in place first, so the reasons below are added to known metadata and
        // not to what an earlier test left.
        AppConstants::shared().appMetaData = MetaDataModel {};
        BaseNameModel late;
        late.id = 1;
        late.nameEN = QStringLiteral("The captain is late");
        late.nameLT = QStringLiteral("الكابتن متأخر");
        BaseNameModel mind;
        mind.id = 2;
        // No nameLT here on purpose of the Arabic check at the end: that row has to come out
        // empty.
        mind.nameEN = QStringLiteral("I changed my mind");
        AppConstants::shared().appMetaData->cancelationReasons = QList { late, mind };
        captain = new FakeCaptainPopup;
        window.setRootViewController(new NavigationController(captain));
        window.makeKeyAndVisible();
        ASSERT_TRUE(waitFor([&] { return captain->isAppeared(); }));
    }
    // The captain card presents the confirmation, which presents the reasons.
    std::pair<CancelTripPopupVC*, ReasonsPopupVC*> openChain()
    {
        auto* cancel = new CancelTripPopupVC;
        cancel->delegate = captain;
        captain->present(cancel, false);
        EXPECT_TRUE(waitFor([&] { return cancel->isAppeared(); }));
        EXPECT_TRUE(UserTaps::tap(cancel->confirmCancelButton));
        // The cast gives null when the tap presented nothing or another screen, so callers assert
        // on the second member before they use it.
        auto* reasons = qobject_cast<ReasonsPopupVC*>(cancel->presentedViewController());
        if (reasons) {
            EXPECT_TRUE(waitFor([&] { return reasons->isAppeared(); }));
        }
        return { cancel, reasons };
    }
};
} // namespace

TEST_F(CancelReasonsPopup, TheSecondChoiceWinsAndClosesTheChain)
{
    const auto chain = openChain();
    CancelTripPopupVC* const cancel = chain.first;
    ReasonsPopupVC* const reasons = chain.second;
    ASSERT_TRUE(reasons);
    ASSERT_EQ(reasons->tableView->count(), 2);
    EXPECT_EQ(reasons->tableView->item(0)->text(), QStringLiteral("The captain is late"));
    EXPECT_EQ(reasons->applyButton->text(), QStringLiteral("Confirm"));

    ASSERT_TRUE(UserTaps::tap(reasons->applyButton)); // nothing chosen
    drainEvents();
    EXPECT_EQ(cancel->presentedViewController(), reasons);
    // A tap on a row turns its radio box on; the next tap moves it.
    const auto cell = [&](int row) {
        return qobject_cast<OptionCellView*>(
            reasons->tableView->itemWidget(reasons->tableView->item(row)));
    };
    ASSERT_TRUE(cell(0) && cell(1));
    EXPECT_GE(cell(0)->height(), 44);
    ASSERT_TRUE(UserTaps::tap(cell(0)->nameLabel));
    EXPECT_TRUE(cell(0)->isSelected());
    ASSERT_TRUE(UserTaps::tap(cell(1)->nameLabel));
    EXPECT_FALSE(cell(0)->isSelected());
    EXPECT_TRUE(cell(1)->isSelected());
    ASSERT_TRUE(UserTaps::tap(reasons->applyButton));
    // Equality with a one-element list says that the id of the second row went out once, and that
    // neither the empty Confirm nor the first choice sent anything.
    EXPECT_EQ(captain->cancelled, QList<int> { 2 });
    ASSERT_TRUE(waitFor([&] { return !captain->presentedViewController(); }));
}

TEST_F(CancelReasonsPopup, OutsideTouchesAndWaiting)
{
    const auto chain = openChain();
    CancelTripPopupVC* const cancel = chain.first;
    ReasonsPopupVC* const reasons = chain.second;
    ASSERT_TRUE(reasons);
    // A touch outside the reasons closes that popup alone; the confirmation beneath stays and no
    // reason is sent.
    ASSERT_TRUE(UserTaps::tapAt(reasons, QPoint(10, 60)));
    ASSERT_TRUE(waitFor([&] { return !cancel->presentedViewController(); }));
    EXPECT_TRUE(captain->cancelled.isEmpty());
    // The confirmation ignores outside touches; waiting closes it.
    ASSERT_TRUE(UserTaps::tapAt(cancel, QPoint(10, 60)));
    drainEvents();
    EXPECT_EQ(captain->presentedViewController(), cancel);
    ASSERT_TRUE(UserTaps::tap(cancel->waitButton));
    ASSERT_TRUE(waitFor([&] { return !captain->presentedViewController(); }));
    // One dismissal in all: the wait button went through the delegate once, and the ignored
    // outside touch did not.
    EXPECT_EQ(captain->dismissals, 1);
    EXPECT_TRUE(captain->cancelled.isEmpty());

    setLanguage(QStringLiteral("ar"));
    ReasonsPopupVC arabic;
    // This popup is never presented, so view() is called to have its rows built, after the
    // language has changed.
    arabic.view();
    EXPECT_EQ(arabic.tableView->item(0)->text(), QStringLiteral("الكابتن متأخر"));
    // A missing Arabic name stays empty and does not fall back to the English one.
    EXPECT_TRUE(arabic.tableView->item(1)->text().isEmpty());
}
