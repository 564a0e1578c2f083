/*
 * Keeps a two-tab strip and a pager in step. A tab choice arrives in segmentDidChange(), which
 * puts the matching page in the pager; a page change arrives in pageDidChange(), which moves the
 * strip. Both sides share one index, so the tabs and the pages must be listed in the same order.
 * The strip is also rebuilt whenever its width changes.
 */
#include "tourism/TourguidesAndProgramsVC.h"

#include "tourism/TourGuidesVC.h"
#include "tourism/TourismProgramVC.h"
#include "ui/AppColors.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/SectionType.h"

#include <QVBoxLayout>

TourguidesAndProgramsVC::TourguidesAndProgramsVC(const AreaModel& area)
    : ViewControllerWithTitle(
        QStringLiteral("tour_guides_and_programs_screen_title"), AppColors::main())
    , areaModel(area)
{
}

void TourguidesAndProgramsVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(12);
    segmentedControl = new RoundedSegmentedControl(view());
    segmentedControl->setObjectName(QStringLiteral("segmentedControl"));
    segmentedControl->setFixedHeight(60);
    segmentedControl->setSelectorColor(AppColors::main());
    segmentedControl->setTextColor(AppColors::navy());
    segmentedControl->setSelectorTextColor(Qt::white);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(16, 0, 16, 0);
    strip->addWidget(segmentedControl);
    column->addLayout(strip);
    pagerContainerView = new QWidget(view());
    pagerContainerView->setObjectName(QStringLiteral("pagerContainerView"));
    column->addWidget(pagerContainerView, 1);

    // Tab 0 is the guides and tab 1 the programmes, the order in which setupPager() lists its
    // pages.
    segmentedControl->sectionTypes = { SectionType::tour_guides, SectionType::tourism_programs };
    segmentedControl->updateView();
    setupPager();
    // Set last, so a change reported while the strip and the pager are being built does not reach
    // this screen.
    segmentedControl->delegate = this;
}

void TourguidesAndProgramsVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
}

void TourguidesAndProgramsVC::viewDidLayoutSubviews()
{
    ViewControllerWithTitle::viewDidLayoutSubviews();
    // The strip sizes its tabs and selector when built, so it is built again once it
    // has its real width.
    if (!segmentedControl || segmentedControl->width() == stripWidth)
        return;
    // Stored before the rebuild, so a further layout pass at the same width returns early.
    // Starting from 0, a first width of 343 rebuilds the strip, a second pass at 343 does nothing,
    // and a change to 600 rebuilds it again.
    stripWidth = segmentedControl->width();
    // Read before updateView() and set again after it, so the rebuild keeps the user's tab.
    const int selected = segmentedControl->selectedSegmentIndex();
    segmentedControl->updateView();
    segmentedControl->setIndex(selected);
}

void TourguidesAndProgramsVC::setupPager()
{
    auto* pager = new PagerVC;
    addChild(pager);
    // The pager follows the container's size.
    auto* fill = new QVBoxLayout(pagerContainerView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pager);
    pagerViewController = pager;
    pager->pagerDelegate = this;
    pagerContainerView->setAutoFillBackground(false);
    // Both screens are created at once and given the same area; a new page here needs its section
    // type at the same place in viewDidLoad().
    pager->setSubViewControllers({ new TourGuidesVC(areaModel), new TourismProgramVC(areaModel) });
    const QList<ViewController*> pages = pager->subViewControllers();
    if (!pages.isEmpty())
        pager->setViewControllers({ pages.first() }, PagerVC::NavigationDirection::forward, false);
}

void TourguidesAndProgramsVC::segmentDidChange(int index)
{
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (index < 0 || index >= pages.size())
        return;
    // With two tabs, index 0 can only be reached by going back, and index 1 by going forward.
    pagerViewController->setViewControllers({ pages.at(index) },
        index == 0 ? PagerVC::NavigationDirection::reverse : PagerVC::NavigationDirection::forward,
        false);
}

void TourguidesAndProgramsVC::pageDidChange(int index)
{
    if (segmentedControl)
        segmentedControl->setIndex(index);
}
