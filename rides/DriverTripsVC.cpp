/*
 * Shows two lists over the same driver trips request, the first for current and the second for
 * previous trips, and restarts both when the refresh notification arrives. The observer is
 * registered in the constructor, so a notification can arrive before viewDidLoad has made the
 * pages. The destructor removes it because the callback holds a bare this.
 */
#include "rides/DriverTripsVC.h"

#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/Localization.h"

DriverTripsVC::DriverTripsVC(const QString& title, const QColor& statusColor)
    : SectionPagerVC(title, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
    NotificationCenter::shared().addObserver(this,
        AppNotificationNames::refreshTripsForDriverNotification,
        [this](const Notification& n) { refreshTripsWithNotification(n); });
}

DriverTripsVC::~DriverTripsVC()
{
    NotificationCenter::shared().removeObserver(this);
}

void DriverTripsVC::viewDidLoad()
{
    SectionPagerVC::viewDidLoad();
    setSections({ SectionType::current_driver_trips, SectionType::previous_driver_trips });
    setPages({ new PassengerTripsVC(true, TripTypesApis::getTripsForDriver),
        new PassengerTripsVC(false, TripTypesApis::getTripsForDriver) });
}

void DriverTripsVC::refreshTripsWithNotification(const Notification&)
{
    // Calling first() or last() on an empty list is invalid, hence the early return.
    const QList<PassengerTripsVC*> lists = pages();
    if (lists.isEmpty())
        return;
    for (PassengerTripsVC* list : { lists.first(), lists.last() }) {
        if (list->presenter)
            list->presenter->refresh();
    }
}
