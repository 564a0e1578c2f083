#include "carpool/PassengerReservationsVC.h"

#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "trips/PassengerTripsPresenter.h"
#include "trips/PassengerTripsVC.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/ViewControllerExtensions.h"

#include <QVBoxLayout>

PassengerReservationsVC::PassengerReservationsVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(titleKey));
}

PassengerReservationsVC::~PassengerReservationsVC()
{
    NotificationCenter::shared().removeObserver(this);
}

void PassengerReservationsVC::viewDidLoad()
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

    segmentedControl->sectionTypes = { SectionType::current_passenger_reservations,
        SectionType::previous_passenger_reservations };
    segmentedControl->updateView();
    setupPager();
    segmentedControl->delegate = this;
    NotificationCenter::shared().addObserver(this,
        AppNotificationNames::refreshReservationsForPassengerNotification,
        [this](const Notification&) { reloadLists(); });
}

void PassengerReservationsVC::setupPager()
{
    auto* pager = new PagerVC;
    ViewControllerExtensions::addChild(this, pager, pagerContainerView);
    auto* fill = new QVBoxLayout(pagerContainerView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pager);
    pagerViewController = pager;
    pager->pagerDelegate = this;
    pagerContainerView->setStyleSheet(QStringLiteral("background: transparent;"));
    const TripTypesApis kind(TripTypesApis::getTripsForPassenger);
    QList<ViewController*> pages { new PassengerTripsVC(true, kind),
        new PassengerTripsVC(false, kind) };
    pager->setSubViewControllers(pages);
    pager->setViewControllers({ pages.first() }, PagerVC::NavigationDirection::forward, false);
}

void PassengerReservationsVC::segmentDidChange(int index)
{
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (index < 0 || index >= pages.size())
        return;
    pagerViewController->setViewControllers({ pages[index] },
        index == 0 ? PagerVC::NavigationDirection::reverse : PagerVC::NavigationDirection::forward,
        false);
}

void PassengerReservationsVC::pageDidChange(int index)
{
    // Title colours, the selection and the sliding selector follow the page.
    segmentedControl->setIndex(index);
}

void PassengerReservationsVC::reloadLists()
{
    if (!pagerViewController)
        return;
    const QList<ViewController*> pages = pagerViewController->subViewControllers();
    if (pages.isEmpty())
        return;
    for (ViewController* page : { pages.first(), pages.last() }) {
        if (auto* list = qobject_cast<PassengerTripsVC*>(page); list && list->presenter)
            list->presenter->refresh();
    }
}

void PassengerReservationsVC::viewDidLayoutSubviews()
{
    ViewControllerWithTitle::viewDidLayoutSubviews();
    // The strip lays out its buttons only once it has its size: the selector follows.
    if (segmentedControl && !segmentedControl->buttons().isEmpty())
        segmentedControl->moveSelector(
            segmentedControl->buttons().value(segmentedControl->selectedSegmentIndex()));
}

void PassengerReservationsVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    resetNavigationBarAppearance();
}
