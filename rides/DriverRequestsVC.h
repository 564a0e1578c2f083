#pragma once

#include "home/FilterModel.h"
#include "home/FilterVCDelegate.h"
#include "rides/SectionPagerVC.h"

#include <QList>

// The captain's requests tab: prebooked trip requests and tourism reservations, current
// or previous, with a filter popup per tab (current or previous; cities for prebooking).
class DriverRequestsVC : public SectionPagerVC, public FilterVCDelegate {
    Q_OBJECT
public:
    DriverRequestsVC(const QString& title, const QColor& statusColor);

    bool isCurrentRequests = true;
    QList<FilterModel> filters;

    // Opens the filter popup for the selected tab's filter.
    void filtter();
    void didApplyFilter(const FilterModel& filter) override;

protected:
    void viewDidLoad() override;

private:
    QList<SectionType> sections() const;
    void buildPages();
};
