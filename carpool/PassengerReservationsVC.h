#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/CustomSegmentedControlDelegate.h"
#include "ui/PagerVCDelegate.h"

#include <QPointer>

class PagerVC;
class RoundedSegmentedControl;

// The root of the passenger reservations tab: his current and previous rides
// as two pages under a two-segment strip. Both lists start again from their first
// page on "refreshReservationsForPassengerNotification".
class PassengerReservationsVC : public ViewControllerWithTitle,
                                public CustomSegmentedControlDelegate,
                                public PagerVCDelegate {
    Q_OBJECT
public:
    PassengerReservationsVC(const QString& titleKey, const QColor& statusColor);
    ~PassengerReservationsVC() override;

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
};
