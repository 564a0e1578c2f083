/*
 * Sends mouse drags and wheel turns to scrolling views and counts how many refreshes they start. A
 * refresh starts only from the top, stays on until it is ended through the paging helper, and
 * blocks further pulls meanwhile. The last test follows the paging helper itself, which reports
 * each row as it enters the view. Timing runs on a manual clock where the pause matters.
 */
#include "ui/RefreshControl.h"

#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/ListPaging.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Pull to refresh as a desktop user does it, a mouse drag down or the wheel at the top
// of a list, and the paging of the rows that come into view.
namespace {

// A phone-sized list with its refresh control and a counter of pulls. Forty rows of 80 pixels make
// 3200, far more than the 844 of the window, so the list can scroll.
struct ListWindow {
    explicit ListWindow(int rows = 40)
    {
        window.resize(390, 844);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new QListWidget(&window);
        // Makes the scroll bar count pixels, so that the value 600 used below means a place some
        // rows down and not a row number.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        layout->addWidget(list);
        for (int i = 0; i < rows; ++i) {
            auto* item = new QListWidgetItem(list);
            item->setSizeHint(QSize(0, 80));
            // Rows made of widgets, as the app's lists are.
            list->setItemWidget(item, new QLabel(QStringLiteral("Row %1").arg(i)));
        }
        control = RefreshControl::attach(list);
        pulls = std::make_unique<QSignalSpy>(control, &RefreshControl::valueChanged);
        window.show();
        // An ASSERT cannot be used in a constructor because it returns from the function, so a
        // failure is only recorded here.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QListWidget* list = nullptr;
    RefreshControl* control = nullptr;
    // Declared last and so destroyed first, before the window takes the list down with it.
    std::unique_ptr<QSignalSpy> pulls;
};

} // namespace

TEST(RefreshControl, AMouseDragDownOrTheWheelAtTheTopPulls)
{
    // A drag of 90 pulls and one of 30 does not, so the threshold lies between them. The expected
    // count is 0 or 1, and 1 also means that the control is left refreshing.
    const struct {
        const char* name;
        bool scrolled;
        std::function<bool(QWidget*)> gesture;
        int pulls;
    } cases[] = {
        { "drag at the top", false, [](QWidget* w) { return UserTaps::dragDown(w, 90); }, 1 },
        { "short drag", false, [](QWidget* w) { return UserTaps::dragDown(w, 30); }, 0 },
        { "drag further down the list", true, [](QWidget* w) { return UserTaps::dragDown(w, 90); },
            0 },
        { "drag up", false, [](QWidget* w) { return UserTaps::dragDown(w, -90); }, 0 },
        { "wheel up at the top", false, [](QWidget* w) { return UserTaps::turnWheel(w, 1); }, 1 },
        { "wheel down at the top", false, [](QWidget* w) { return UserTaps::turnWheel(w, -1); },
            0 },
        { "wheel up further down", true, [](QWidget* w) { return UserTaps::turnWheel(w, 1); }, 0 },
        { "a tap", false, [](QWidget* w) { return UserTaps::tap(w); }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each gesture: a pull leaves the control refreshing, which would swallow
        // the next one.
        ListWindow f;
        if (c.scrolled)
            f.list->verticalScrollBar()->setValue(600);
        ASSERT_TRUE(c.gesture(f.list->viewport()));
        EXPECT_EQ(f.pulls->count(), c.pulls);
        EXPECT_EQ(f.control->isRefreshing(), c.pulls == 1);
        // The gesture must not have thrown the list back to its top.
        if (c.scrolled) {
            EXPECT_GT(f.list->verticalScrollBar()->value(), 0);
        }
    }
}

TEST(RefreshControl, OnePullUntilItEndsThenTheNextAfterThePause)
{
    ManualClock clock;
    clock.installAsShared();
    ListWindow f;
    ASSERT_TRUE(UserTaps::dragDown(f.list->viewport(), 120));
    // A second gesture during the refresh is not counted.
    ASSERT_TRUE(UserTaps::turnWheel(f.list->viewport(), 2));
    EXPECT_EQ(f.pulls->count(), 1);
    // The user sees the refresh turning at the list's top, and it lets taps through.
    ActivityIndicatorView* spinner = f.control->indicatorView();
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_TRUE(f.list->viewport()->geometry().contains(spinner->geometry().center()));
    EXPECT_LT(spinner->geometry().top(), f.list->viewport()->geometry().top() + 20);
    EXPECT_TRUE(spinner->testAttribute(Qt::WA_TransparentForMouseEvents));

    ListPaging::endRefreshingAfterPause(f.list);
    // One millisecond short of the pause the refresh is still on; the next one ends it.
    clock.advance(RefreshControl::endDelayMs - 1);
    EXPECT_TRUE(f.control->isRefreshing());
    clock.advance(1);
    EXPECT_FALSE(f.control->isRefreshing());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FALSE(spinner->isAnimating());
    ASSERT_TRUE(UserTaps::turnWheel(f.list->viewport(), 1));
    EXPECT_EQ(f.pulls->count(), 2);
    // The clock is local to the test, so it must stop being the shared one before it is destroyed.
    Clock::setShared(nullptr);
}

TEST(RefreshControl, AScrollViewPullsFromALabelOfItsContent)
{
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    QLabel* first = new QLabel(QStringLiteral("Trip"));
    rows->addWidget(first);
    for (int i = 0; i < 30; ++i)
        rows->addWidget(new QLabel(QStringLiteral("Line %1").arg(i)));
    scroll->setWidget(column);
    layout->addWidget(scroll);
    RefreshControl* control = RefreshControl::attach(scroll);
    QSignalSpy pulls(control, &RefreshControl::valueChanged);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The drag begins on a label inside the content and not on the viewport, so the control has to
    // notice gestures that start on nested widgets.
    ASSERT_TRUE(UserTaps::dragDown(first, 80));
    EXPECT_EQ(pulls.count(), 1);
}

TEST(ListPaging, RowsAreToldOfAsTheyComeIntoViewAndAgainWhenTheyComeBack)
{
    ListWindow f;
    QList<int> told;
    ListPaging* paging = ListPaging::attach(f.list, [&](int row) { told.append(row); });
    paging->rowsReloaded();
    // The first report after a reload comes later, from the event loop, so it has to be waited
    // for.
    ASSERT_TRUE(waitFor([&] { return !told.isEmpty(); }));
    const int firstScreen = int(told.size());
    // 844 / 80 is a little over ten rows; nine leaves room for the frame and margins.
    EXPECT_GE(firstScreen, 9); // 844 / 80 rows of the first screenful
    EXPECT_EQ(told.first(), 0);
    EXPECT_FALSE(told.contains(30));

    told.clear();
    f.list->scrollToBottom();
    // No wait here: scrolling reports the rows before the call returns.
    EXPECT_TRUE(told.contains(39));
    EXPECT_FALSE(told.contains(0));
    EXPECT_FALSE(paging->isShown(0));

    told.clear();
    f.list->scrollToTop();
    EXPECT_TRUE(told.contains(0)); // back in view: told again
    told.clear();
    paging->checkRowsInView();
    EXPECT_TRUE(told.isEmpty()); // still in view: not again

    // After a reload every row in view is new.
    paging->rowsReloaded();
    // The list was empty before the reload, so reaching the first count means that the rows in
    // view were all reported afresh.
    ASSERT_TRUE(waitFor([&] { return told.size() == firstScreen; }));
}
