#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/TripTypesApis.h"
#include "ui/CustomSegmentedControlDelegate.h"
#include "ui/PagerVCDelegate.h"
#include "ui/SectionType.h"

#include <QPointer>

class PagerVC;
class RoundedSegmentedControl;

// A passenger tab of two trip lists of one kind (current and previous) as two pages
// under a two-segment strip. Both lists start again from their first page when the
// tab's refresh notification is posted.
class PassengerTripListTabsVC : public ViewControllerWithTitle,
                                public CustomSegmentedControlDelegate,
                                public PagerVCDelegate {
    Q_OBJECT
public:
    PassengerTripListTabsVC(const QString& titleKey, const QColor& statusColor,
        const QList<SectionType>& sections, const QString& refreshNotification,
        const TripTypesApis& kind);
    ~PassengerTripListTabsVC() override;

    RoundedSegmentedControl* segmentedControl = nullptr;
    QWidget* pagerContainerView = nullptr;
    QPointer<PagerVC> pagerViewController;

    void segmentDidChange(int index) override;
    void pageDidChange(int index) override;
    void reloadLists();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

private:
    void setupPager();

    const QList<SectionType> sections;
    const QString refreshNotification;
    const TripTypesApis kind;
};
