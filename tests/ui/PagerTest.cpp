/*
 * Drives a pager of three recording pages with simulated mouse drags, and a segmented tab strip
 * with simulated taps. Pages log their appearance callbacks and a Host logs the indices it
 * receives as delegate, so the checks can tell user actions from program calls: a completed swipe
 * or a tap is reported, while setViewControllers and setIndex are not. The strip takes its tabs
 * from sectionTypes, and updateView has to run after that field changes, before the buttons are
 * read.
 */
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/AppFont.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"

#include <QPushButton>
#include <QTest>

namespace {
// Logs callbacks in arrival order, so comparing the list catches a missing, repeated or misplaced
// one.
struct Page : ViewController {
    QStringList calls;
    void viewWillAppear(bool) override { calls.append(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { calls.append(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { calls.append(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { calls.append(QStringLiteral("didDisappear")); }
};

// Keeps order and repeats: { 1, 2, 1 } stands for three separate notifications.
struct Host : QObject, PagerVCDelegate, CustomSegmentedControlDelegate {
    QList<int> pages;
    QList<int> segments;
    void pageDidChange(int index) override { pages.append(index); }
    void segmentDidChange(int index) override { segments.append(index); }
};

struct PagerTest : PopupTestFixture {
    Host host;
    PagerVC* pager = new PagerVC;
    QList<Page*> pages { new Page, new Page, new Page };

    void SetUp() override
    {
        PopupTestFixture::SetUp();
        pager->setSubViewControllers({ pages[0], pages[1], pages[2] });
        pager->pagerDelegate = &host;
        // The delegate is already attached here, so an empty host.pages in the tests also shows
        // that this first call reported nothing.
        pager->setViewControllers({ pages[0] }, PagerVC::NavigationDirection::forward, false);
        window.setRootViewController(pager);
        QCoreApplication::processEvents();
    }
    // A drag across the pager by dx points.
    void swipe(int dx)
    {
        const int y = pager->height() / 2;
        // Starts 20 points inside the edge the drag moves away from, which leaves room for dx. For
        // example, swipe(-200) presses at width - 20, moves to width - 120 and releases at width -
        // 220.
        const int from = dx < 0 ? pager->width() - 20 : 20;
        QTest::mousePress(pager, Qt::LeftButton, {}, QPoint(from, y));
        QTest::mouseMove(pager, QPoint(from + dx / 2, y));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, QPoint(from + dx, y));
    }
    // value(0) gives null for an empty list, so a pager that shows nothing fails the comparison
    // instead of tripping an index assertion.
    ViewController* shown() const { return pager->viewControllers().value(0); }
};
} // namespace

TEST_F(PagerTest, SwipesMoveOnePageWithoutWrapping)
{
    EXPECT_EQ(shown(), pages[0]);
    EXPECT_EQ(pages[0]->calls, QStringList({ "willAppear", "didAppear" }));
    EXPECT_TRUE(pages[1]->calls.isEmpty());
    EXPECT_EQ(pages[0]->geometry(), pager->rect());

    swipe(200); // back from the first page: nothing
    EXPECT_EQ(shown(), pages[0]);
    EXPECT_TRUE(host.pages.isEmpty());

    swipe(-200);
    EXPECT_EQ(shown(), pages[1]);
    // mid(2) skips the two entries logged when the page first appeared.
    EXPECT_EQ(pages[0]->calls.mid(2), QStringList({ "willDisappear", "didDisappear" }));
    EXPECT_EQ(pages[1]->calls, QStringList({ "willAppear", "didAppear" }));
    EXPECT_TRUE(pages[0]->isHidden());
    swipe(-200);
    swipe(-200); // past the last page: nothing
    EXPECT_EQ(shown(), pages[2]);
    swipe(200);
    EXPECT_EQ(shown(), pages[1]);
    // Five swipes give three reports, because the two against the ends add nothing.
    EXPECT_EQ(host.pages, QList<int>({ 1, 2, 1 }));
    EXPECT_EQ(pager->pageBefore(pages[0]), nullptr);
    EXPECT_EQ(pager->pageAfter(pages[2]), nullptr);
    // A page that was not passed to setSubViewControllers has no neighbour either.
    EXPECT_EQ(pager->pageAfter(new Page), nullptr);
}

TEST_F(PagerTest, ACancelledSwipeTellsNobody)
{
    swipe(-60); // less than a third of the width
    EXPECT_EQ(shown(), pages[0]);
    // The drag must leave nothing half moved: the first page fills the pager again and its
    // neighbour is hidden.
    EXPECT_EQ(pages[0]->geometry(), pager->rect());
    EXPECT_TRUE(pages[1]->isHidden());
    EXPECT_TRUE(host.pages.isEmpty());
    // Showing a page from the program tells nobody either.
    pager->setViewControllers({ pages[2] }, PagerVC::NavigationDirection::forward, false);
    EXPECT_EQ(shown(), pages[2]);
    EXPECT_TRUE(host.pages.isEmpty());
}

TEST_F(PagerTest, RightToLeftBringsTheNextPageFromTheLeft)
{
    pager->setLayoutDirection(Qt::RightToLeft);
    // Left to right, this same drag on the first page does nothing; mirrored, it goes from page 0
    // to page 1.
    swipe(200);
    EXPECT_EQ(shown(), pages[1]);
    EXPECT_EQ(host.pages, QList<int>({ 1 }));
}

namespace {
struct SegmentedTest : PopupTestFixture {
    RoundedSegmentedControl* control = nullptr;
    Host host;
    void SetUp() override
    {
        PopupTestFixture::SetUp();
        control = new RoundedSegmentedControl(screen);
        control->setGeometry(10, 100, 370, 56);
        control->show();
        control->sectionTypes
            = { SectionType::current_driver_trips, SectionType::previous_driver_trips };
        control->updateView();
        control->delegate = &host;
    }
    static QColor colour(QPushButton* button)
    {
        return RoundedSegmentedControl::titleColor(button);
    }
};
} // namespace

TEST_F(SegmentedTest, TabsFollowTheSectionTypesAndTheSelectorSitsUnderTheSelection)
{
    ASSERT_EQ(control->buttons().size(), 2);
    EXPECT_EQ(control->buttons()[0]->text(), QStringLiteral("Current trips"));
    EXPECT_EQ(control->buttons()[1]->text(), QStringLiteral("Previous trips"));
    EXPECT_EQ(colour(control->buttons()[0]), QColor(Qt::white));
    EXPECT_EQ(colour(control->buttons()[1]), QColor(Qt::black));
    EXPECT_EQ(control->buttons()[0]->font().pixelSize(),
        AppFont::font(AppFont::Weight::medium, 20).pixelSize());
    EXPECT_EQ(control->buttons()[0]->width(), control->buttons()[1]->width());
    // The default padding is 12 on each side, so the 370 x 56 control leaves a 346 x 32 stack.
    EXPECT_EQ(control->stackView()->geometry(), control->rect().adjusted(12, 12, -12, -12));
    // The selector is placed in the control's coordinates and the buttons in the stack's, hence
    // the added stack offset.
    EXPECT_EQ(control->selectorView()->geometry().left(),
        control->stackView()->x() + control->buttons()[0]->x());

    // Tapping tells the delegate, moves the selector and makes the tab bold 22.
    ASSERT_TRUE(UserTaps::tap(control->buttons()[1]));
    EXPECT_EQ(host.segments, QList<int>({ 1 }));
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(colour(control->buttons()[1]), QColor(Qt::white));
    EXPECT_EQ(colour(control->buttons()[0]), QColor(Qt::black));
    EXPECT_EQ(
        control->buttons()[1]->font().weight(), AppFont::font(AppFont::Weight::bold, 22).weight());
    EXPECT_EQ(control->selectorView()->x(), control->stackView()->x() + control->buttons()[1]->x());
    // Tapping the tab that is already selected is reported again.
    ASSERT_TRUE(UserTaps::tap(control->buttons()[1]));
    EXPECT_EQ(host.segments, QList<int>({ 1, 1 }));

    // A selection from the program (a swipe) moves selector and colours, not fonts,
    // and tells nobody.
    control->setIndex(0);
    EXPECT_EQ(control->selectedSegmentIndex(), 0);
    EXPECT_EQ(colour(control->buttons()[0]), QColor(Qt::white));
    EXPECT_EQ(
        control->buttons()[1]->font().weight(), AppFont::font(AppFont::Weight::bold, 22).weight());
    EXPECT_EQ(control->selectorView()->x(), control->stackView()->x() + control->buttons()[0]->x());
    EXPECT_EQ(host.segments.size(), 2);
    control->setIndex(7); // outside the tabs: nothing
    EXPECT_EQ(control->selectedSegmentIndex(), 0);

    // A rebuild keeps the selection under the selector.
    control->setIndex(1);
    // Buttons and selector are read afresh after the rebuild, since pointers taken before
    // updateView need not survive it.
    control->updateView();
    EXPECT_EQ(colour(control->buttons()[1]), QColor(Qt::white));
    EXPECT_EQ(control->selectorView()->x(), control->stackView()->x() + control->buttons()[1]->x());
}

TEST_F(SegmentedTest, NoSectionTypesLeaveItEmptyAndTitlesDoNotRename)
{
    control->setTitles(QStringLiteral("One,Two,Three"));
    // The titles are split at the commas and stored, but the tabs keep the texts that come from
    // their section types.
    EXPECT_EQ(control->buttonTitles.size(), 3);
    EXPECT_EQ(control->buttons()[0]->text(), QStringLiteral("Current trips"));
    control->sectionTypes = { SectionType::current_tour_guide_reservations,
        SectionType::previous_tour_guide_reservations };
    control->updateView();
    // Both tour guide types share one title, so tabs cannot be told apart by their text.
    EXPECT_EQ(control->buttons()[0]->text(), control->buttons()[1]->text());

    control->sectionTypes.clear();
    control->updateView();
    EXPECT_TRUE(control->buttons().isEmpty());
    EXPECT_FALSE(control->selectorView());
    // The search covers all descendants, and no event loop runs in between, so a child merely
    // scheduled for deletion would still be found.
    EXPECT_TRUE(control->findChildren<QWidget*>().isEmpty());
    // Raw values just outside the range, 0 and 13, give no type, while 12 still does.
    EXPECT_FALSE(sectionTypeFromRaw(0));
    EXPECT_FALSE(sectionTypeFromRaw(13));
    EXPECT_EQ(sectionTypeFromRaw(12), SectionType::tourism_programs);
}

TEST_F(SegmentedTest, ALongTitleShrinksToItsSegmentAndGrowsBackWhenRoomAllows)
{
    control->sectionTypes = { SectionType::tour_guides, SectionType::tourism_programs };
    control->updateView();
    QPushButton* programs = control->buttons()[1];
    ASSERT_TRUE(UserTaps::tap(programs));
    // A title fits when 16 points of its button stay free. With 346 points shared by two equal
    // tabs, a button has at most 173, so the text gets at most 157.
    const auto fits = [](QPushButton* button) {
        return QFontMetrics(button->font()).horizontalAdvance(button->text())
            <= button->width() - 16;
    };
    EXPECT_TRUE(fits(programs)) << programs->font().pixelSize();
    EXPECT_LT(programs->font().pixelSize(), AppFont::font(AppFont::Weight::bold, 22).pixelSize());
    // The short title steps down with it, so the tabs keep one size between them.
    QPushButton* guides = control->buttons()[0];
    EXPECT_LT(guides->font().pixelSize(), AppFont::font(AppFont::Weight::medium, 20).pixelSize());
    EXPECT_LE(guides->font().pixelSize(), programs->font().pixelSize());

    // The wider control gives each tab up to 378 points, and the resize alone must restore the
    // font size, without updateView. The programs pointer is still used afterwards, so a resize
    // has to keep the buttons.
    control->resize(780, 56);
    EXPECT_EQ(programs->font().pixelSize(), AppFont::font(AppFont::Weight::bold, 22).pixelSize());
}

TEST_F(SegmentedTest, ABuiltStripTakesItsShownSizeForItsSelectorAndRoundness)
{
    // Built before its screen laid it out (at its minimum height), then shown taller.
    auto* strip = new RoundedSegmentedControl(screen);
    strip->setPadding(4);
    strip->sectionTypes = { SectionType::current_driver_trips, SectionType::previous_driver_trips };
    strip->updateView();
    strip->setGeometry(10, 300, 370, 72);
    strip->show();
    // Padding 4 puts the selector at (4, 4) and leaves 72 - 8 = 64 for the stack height. The
    // radius is half of that, 32, so it has to be worked out again once the final size is known.
    EXPECT_EQ(strip->selectorView()->geometry(),
        QRect(4, 4, strip->buttons()[0]->width(), strip->stackView()->height()));
    EXPECT_EQ(strip->stackView()->height(), 64);
    EXPECT_TRUE(strip->selectorView()->styleSheet().contains(QStringLiteral("border-radius: 32px")))
        << strip->selectorView()->styleSheet().toStdString();
}
