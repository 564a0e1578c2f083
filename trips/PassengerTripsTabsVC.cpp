/*
 * Puts two ride lists in a pager under a row of two chips. A chip choice arrives in
 * didSelectSection, a segmented choice in switchOrders, and both end in showPage, which checks the
 * index before it moves the pager. Control runs one way only: a page change is received but not
 * passed back to the chips. All views are created in viewDidLoad, so before that the pointers are
 * null and showPage does nothing.
 */
#include "trips/PassengerTripsTabsVC.h"

#include "home/TopSectionsVC.h"
#include "home/core/SectionModel.h"
#include "trips/PassengerTripsVC.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PagerVC.h"
#include "ui/ViewControllerExtensions.h"

#include <QVBoxLayout>

PassengerTripsTabsVC::PassengerTripsTabsVC(QWidget* parent)
    : BaseVC(AppColors::background(), parent)
{
}

void PassengerTripsTabsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(16, 10, 16, 0);
    column->setSpacing(8);
    sectionsContainerView = new QWidget(view());
    sectionsContainerView->setFixedHeight(TopSectionsVC::rowHeight);
    pagerContainerView = new QWidget(view());
    column->addWidget(sectionsContainerView);
    column->addWidget(pagerContainerView, 1);
    // The pager comes before the chips, so that a chip choice finds its pages from the start;
    // showPage would drop it otherwise.
    setupPager();
    setupTabs();
    setTitle(L(QStringLiteral("my_trips")));
}

void PassengerTripsTabsVC::setupPager()
{
    pagerViewController = new PagerVC;
    ViewControllerExtensions::addChild(this, pagerViewController, pagerContainerView);
    pagerViewController->pagerDelegate = this;
    pagerContainerView->setAutoFillBackground(false);
    // A page's place in this list is the index showPage takes: 0 for current rides, 1 for previous
    // ones.
    const QList<ViewController*> pages {
        new PassengerTripsVC(true, TripTypesApis::getTripsForPassenger),
        new PassengerTripsVC(false, TripTypesApis::getTripsForPassenger),
    };
    pagerViewController->setSubViewControllers(pages);
    pagerViewController->setViewControllers(
        { pages.first() }, PagerVC::NavigationDirection::forward, false);
}

void PassengerTripsTabsVC::setupTabs()
{
    sectionsVC = new TopSectionsVC;
    sectionsVC->setDelegate(this, this);
    sectionsVC->isScrollingEnabled = false;
    // The chips must stand in the same order as the pages, since a chip's index is used unchanged
    // as the page index.
    sectionsVC->sections = { std::make_shared<SectionModel>(QStringLiteral("current_trips"), 1),
        std::make_shared<SectionModel>(QStringLiteral("previous_trips"), 1) };
    sectionsVC->reloadSectionsOnMain();
    ViewControllerExtensions::addChild(this, sectionsVC, sectionsContainerView);
    // A widget paints its palette's Window colour only with auto-fill on, so the white strip needs
    // both this flag and the palette below.
    sectionsContainerView->setAutoFillBackground(true);
    QPalette palette = sectionsContainerView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    sectionsContainerView->setPalette(palette);
}

// Ignores an index without a page, so with two pages a 2 or a -1 leaves the shown list in place.
void PassengerTripsTabsVC::showPage(int index, PageDirection direction)
{
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (index < 0 || index >= pages.size())
        return;
    pagerViewController->setViewControllers({ pages.at(index) },
        direction == PageDirection::forward ? PagerVC::NavigationDirection::forward
                                            : PagerVC::NavigationDirection::reverse,
        false);
}

// Index 0 moves in reverse and index 1 forward, matching the order of the pages.
void PassengerTripsTabsVC::switchOrders(int selectedSegmentIndex)
{
    showPage(selectedSegmentIndex,
        selectedSegmentIndex == 0 ? PageDirection::reverse : PageDirection::forward);
}

void PassengerTripsTabsVC::didSelectSection(int index, PageDirection direction)
{
    showPage(index, direction);
}

void PassengerTripsTabsVC::pageDidChange(int index)
{
    // The pager requires this callback; leaving it empty is what keeps the chips unchanged on a
    // swipe.
    Q_UNUSED(index);
}
