/*
 * Keeps a segmented strip and a pager on the same index. viewDidLoad builds both and makes this
 * object the delegate of each, so a chosen segment arrives in segmentDidChange and moves the
 * pager, while a page change arrives in pageDidChange and moves the strip. setSections and
 * setPages fill the two, so they have to come after viewDidLoad.
 */
#include "rides/SectionPagerVC.h"

#include "trips/PassengerTripsVC.h"
#include "ui/AppColors.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"

#include <QVBoxLayout>

SectionPagerVC::SectionPagerVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void SectionPagerVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(12);
    segmentedControl = new RoundedSegmentedControl(view());
    segmentedControl->setFixedHeight(50);
    segmentedControl->delegate = this;
    layout->addWidget(segmentedControl);
    pagerContainerView = new QWidget(view());
    pagerContainerView->setAutoFillBackground(false);
    layout->addWidget(pagerContainerView, 1);
    auto* containerLayout = new QVBoxLayout(pagerContainerView);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    pagerViewController = new PagerVC;
    addChild(pagerViewController);
    // In the container's layout, so that the pager follows the container's size.
    containerLayout->addWidget(pagerViewController);
    pagerViewController->pagerDelegate = this;
}

void SectionPagerVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
}

void SectionPagerVC::viewDidAppear(bool animated)
{
    ViewControllerWithTitle::viewDidAppear(animated);
    // The strip placed its selector before it had its width.
    segmentedControl->setIndex(segmentedControl->selectedSegmentIndex());
}

void SectionPagerVC::setSections(const QList<SectionType>& sections)
{
    segmentedControl->sectionTypes = sections;
    segmentedControl->updateView();
}

void SectionPagerVC::setPages(const QList<PassengerTripsVC*>& list)
{
    // Rebuilt pages replace the old ones, which go with their requests.
    for (ViewController* old : pagerViewController->subViewControllers()) {
        // A page that is also in the new list is kept, so passing it again does not destroy it.
        if (!list.contains(old))
            delete old;
    }
    QList<ViewController*> screens;
    for (PassengerTripsVC* page : list)
        screens.append(page);
    pagerViewController->setSubViewControllers(screens);
    // Every page asks for its first page now, not only when it is swiped to.
    for (ViewController* page : screens)
        page->loadViewIfNeeded();
    // The strip's index can lie outside the new list. With index 1 and one page, the clamp to 0..0
    // gives 0. With no pages, the inner max turns -1 into 0, which keeps the clamp's range valid,
    // and the check below then skips the call.
    const int index = std::clamp(
        segmentedControl->selectedSegmentIndex(), 0, std::max(0, int(screens.size()) - 1));
    if (!screens.isEmpty())
        pagerViewController->setViewControllers(
            { screens.at(index) }, PagerVC::NavigationDirection::forward, false);
}

QList<PassengerTripsVC*> SectionPagerVC::pages() const
{
    QList<PassengerTripsVC*> out;
    // Before viewDidLoad there is no pager, and the answer is an empty list.
    if (!pagerViewController)
        return out;
    for (ViewController* page : pagerViewController->subViewControllers()) {
        if (auto* list = qobject_cast<PassengerTripsVC*>(page))
            out.append(list);
    }
    return out;
}

void SectionPagerVC::pageDidChange(int index)
{
    segmentedControl->setIndex(index);
}

void SectionPagerVC::segmentDidChange(int index)
{
    const QList<ViewController*> screens = pagerViewController->subViewControllers();
    // The strip can have more segments than the pager has pages, for instance before setPages;
    // such a tap changes nothing.
    if (index < 0 || index >= screens.size())
        return;
    // With two pages, index 0 is reached only by going back and index 1 only by going forward, so
    // the index alone gives the direction.
    pagerViewController->setViewControllers({ screens.at(index) },
        index == 0 ? PagerVC::NavigationDirection::reverse : PagerVC::NavigationDirection::forward,
        false);
}
