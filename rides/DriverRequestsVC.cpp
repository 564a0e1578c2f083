/*
 * Keeps one filter per tab, entry 0 for prebooking and entry 1 for tourism, and builds the two
 * lists from them. The bar button hands the selected tab's filter to a popup, and the popup's
 * answer comes back through didApplyFilter. That method stores the answer, switches title and
 * sections when current or previous changed, and builds new pages only when the answer differs
 * from what was held. Current or previous is one choice for both tabs, so it is copied into the
 * other filter too.
 */
#include "rides/DriverRequestsVC.h"

#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationItem.h"
#include "rides/RequestTypePopupVC.h"
#include "trips/PassengerTripsVC.h"
#include "ui/Localization.h"
#include "ui/RoundedSegmentedControl.h"

namespace {
// Keeps a missing list apart from an empty one: the first gives nullopt, the second an empty list,
// and the two compare unequal. A missing item still adds an entry, so counts and positions match
// the source list.
std::optional<QList<std::optional<QString>>> namesOf(const std::optional<NameModels>& items)
{
    if (!items)
        return std::nullopt;
    QList<std::optional<QString>> names;
    for (const auto& item : *items)
        names.append(item ? item->name : std::nullopt);
    return names;
}

// Cities are compared by name and in order, so the same two cities chosen the other way round
// count as a change. The trip type is not compared.
bool sameFilter(const FilterModel& a, const FilterModel& b)
{
    return a.isCurrentRequest == b.isCurrentRequest && a.isNewestDate == b.isNewestDate
        && namesOf(a.source) == namesOf(b.source)
        && namesOf(a.destination) == namesOf(b.destination);
}
} // namespace

DriverRequestsVC::DriverRequestsVC(const QString& title, const QColor& statusColor)
    : SectionPagerVC(title, statusColor)
    , filters { FilterModel::defaultFilter(TripFilterType::prebooking),
        FilterModel::defaultFilter(TripFilterType::tourism) }
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(title));
}

void DriverRequestsVC::viewDidLoad()
{
    SectionPagerVC::viewDidLoad();
    QPointer<DriverRequestsVC> self(this);
    BarButtonItem* filter = BarButtonItem::withImage(QStringLiteral("filter"), this, [self] {
        if (self)
            self->filtter();
    });
    filter->setAccessibleName(L(QStringLiteral("filter")));
    navigationItem()->setRightBarButtonItem(filter);
    setSections(sections());
    buildPages();
}

QList<SectionType> DriverRequestsVC::sections() const
{
    if (isCurrentRequests)
        return { SectionType::current_driver_prebooking,
            SectionType::current_tour_guide_reservations };
    return { SectionType::previous_driver_prebooking,
        SectionType::previous_tour_guide_reservations };
}

void DriverRequestsVC::buildPages()
{
    // The filter parameters go into the request of the prebooking page only; the tourism page
    // depends on isCurrentRequests alone.
    setPages({ new PassengerTripsVC(isCurrentRequests,
                   TripTypesApis(TripTypesApis::getPrebookingTripsForDriver,
                       filters.value(0).requestParameters())),
        new PassengerTripsVC(isCurrentRequests, TripTypesApis::getTourismTripsForDriver) });
}

void DriverRequestsVC::filtter()
{
    const int index = segmentedControl ? segmentedControl->selectedSegmentIndex() : 0;
    auto* popup = new RequestTypePopupVC(filters.value(index));
    popup->delegate = this;
    popup->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    present(popup, true);
}

void DriverRequestsVC::didApplyFilter(const FilterModel& filter)
{
    if (presentedViewController())
        dismiss(true);
    const int index = segmentedControl ? segmentedControl->selectedSegmentIndex() : 0;
    // Copied before the entry is overwritten, because the comparison at the end needs the old
    // filter.
    const FilterModel held = filters.value(index);
    // Stored first, so that rebuilt pages ask with the cities just chosen.
    if (index >= 0 && index < filters.size())
        filters[index] = filter;
    const bool flagChanged = filter.isCurrentRequest != isCurrentRequests;
    if (flagChanged) {
        isCurrentRequests = filter.isCurrentRequest;
        setTitle(L(isCurrentRequests ? QStringLiteral("current_orders")
                                     : QStringLiteral("previous_orders")));
        setSections(sections());
    }
    // From tab 0 the other is 1, from any other index it is 0. Its popup then opens on the same
    // current or previous choice.
    const int other = index != 0 ? 0 : 1;
    if (other < filters.size())
        filters[other].isCurrentRequest = isCurrentRequests;
    // Runs last because buildPages reads isCurrentRequests and filters, which must both hold the
    // new values by then.
    if (flagChanged || !sameFilter(held, filter))
        buildPages();
}
