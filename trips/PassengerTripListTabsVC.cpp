/*
 * Keeps a two-segment strip and a two-page pager on the same index. A segment choice comes in
 * through segmentDidChange and switches the page, while a page change comes in through
 * pageDidChange and moves the strip. The views are built in viewDidLoad, which also subscribes to
 * the refresh notification, so that a post reaches the presenters of both lists through
 * reloadLists. Before that only the title is set, and the destructor ends the subscription.
 */
#include "trips/PassengerTripListTabsVC.h"

#include "platform/NotificationCenter.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/Localization.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/ViewControllerExtensions.h"

#include <QVBoxLayout>

PassengerTripListTabsVC::PassengerTripListTabsVC(const QString& titleKey, const QColor& statusColor,
    const QList<SectionType>& sections, const QString& refreshNotification,
    const TripTypesApis& kind)
    : ViewControllerWithTitle(titleKey, statusColor)
    , sections(sections)
    , refreshNotification(refreshNotification)
    , kind(kind)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(titleKey));
}

PassengerTripListTabsVC::~PassengerTripListTabsVC()
{
    // The observer's callback captures this, so it must be gone before the object is.
    NotificationCenter::shared().removeObserver(this);
}

void PassengerTripListTabsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(12);
    segmentedControl = new RoundedSegmentedControl(view());
    segmentedControl->setFixedHeight(60);
    layout->addWidget(segmentedControl);
    pagerContainerView = new QWidget(view());
    layout->addWidget(pagerContainerView, 1);

    // The strip gets its sections before updateView builds from them. It must also exist before
    // setupPager, because pageDidChange uses it without a null check.
    segmentedControl->sectionTypes = sections;
    segmentedControl->updateView();
    setupPager();
    // Set after setupPager, so a segment choice is passed on only when there are pages to switch
    // to.
    segmentedControl->delegate = this;
    NotificationCenter::shared().addObserver(
        this, refreshNotification, [this](const Notification&) { reloadLists(); });
}

void PassengerTripListTabsVC::setupPager()
{
    auto* pager = new PagerVC;
    ViewControllerExtensions::addChild(this, pager, pagerContainerView);
    auto* fill = new QVBoxLayout(pagerContainerView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pager);
    pagerViewController = pager;
    pager->pagerDelegate = this;
    pagerContainerView->setStyleSheet(QStringLiteral("background: transparent;"));
    // Page order must match the segment order: index 0 is the current list, index 1 the previous
    // one.
    QList<ViewController*> pages { new PassengerTripsVC(true, kind),
        new PassengerTripsVC(false, kind) };
    pager->setSubViewControllers(pages);
    pager->setViewControllers({ pages.first() }, PagerVC::NavigationDirection::forward, false);
}

void PassengerTripListTabsVC::segmentDidChange(int index)
{
    if (!pagerViewController)
        return;
    // An index without a page is ignored: with two pages, 0 and 1 pass while -1 and 2 return here.
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (index < 0 || index >= pages.size())
        return;
    pagerViewController->setViewControllers({ pages[index] },
        index == 0 ? PagerVC::NavigationDirection::reverse : PagerVC::NavigationDirection::forward,
        false);
}

void PassengerTripListTabsVC::pageDidChange(int index)
{
    // Title colours, the selection and the sliding selector follow the page.
    segmentedControl->setIndex(index);
}

// Refreshes both lists, including the one not on show, so that neither holds old rows when the
// user switches to it.
void PassengerTripListTabsVC::reloadLists()
{
    // The QPointer turns null once the pager is destroyed, and a notification may still arrive
    // then.
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (pages.isEmpty())
        return;
    // First and last are the two distinct pages set in setupPager. A page that is not a trip list,
    // or has no presenter yet, is skipped.
    for (ViewController* page : { pages.first(), pages.last() }) {
        if (auto* list = qobject_cast<PassengerTripsVC*>(page); list && list->presenter)
            list->presenter->refresh();
    }
}

void PassengerTripListTabsVC::viewDidLayoutSubviews()
{
    ViewControllerWithTitle::viewDidLayoutSubviews();
    // The strip lays out its buttons only once it has its size: the selector follows.
    if (segmentedControl && !segmentedControl->buttons().isEmpty())
        segmentedControl->moveSelector(
            segmentedControl->buttons().value(segmentedControl->selectedSegmentIndex()));
}

void PassengerTripListTabsVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
}
