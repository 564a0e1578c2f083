#pragma once

#include "app/BaseVC.h"
#include "home/core/TopTabsVCDelegate.h"
#include "ui/PagerVCDelegate.h"

#include <QPointer>

class PagerVC;
class TopSectionsVC;

// "my_trips": the passenger's current and previous rides, two list pages under a
// pair of chips. A chip shows its page at once; a swipe leaves the chips alone.
class PassengerTripsTabsVC : public BaseVC, public TopTabsVCDelegate, public PagerVCDelegate {
    Q_OBJECT
public:
    explicit PassengerTripsTabsVC(QWidget* parent = nullptr);

    QPointer<TopSectionsVC> sectionsVC;
    QPointer<PagerVC> pagerViewController;
    QPointer<QWidget> pagerContainerView;
    QPointer<QWidget> sectionsContainerView;

    // A segmented control's choice: reverse for the first page, forward otherwise.
    void switchOrders(int selectedSegmentIndex);
    void didSelectSection(int index, PageDirection direction) override;
    void pageDidChange(int index) override;

protected:
    void viewDidLoad() override;

private:
    void setupPager();
    void setupTabs();
    void showPage(int index, PageDirection direction);
};
