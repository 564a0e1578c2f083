#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/CustomSegmentedControlDelegate.h"
#include "ui/PagerVCDelegate.h"
#include "ui/SectionType.h"

#include <QList>
#include <QPointer>

class PagerVC;
class PassengerTripsVC;
class RoundedSegmentedControl;

// A captain list tab: a section strip over a horizontal pager of two trip lists, the
// strip and the page moving together.
class SectionPagerVC : public ViewControllerWithTitle,
                       public CustomSegmentedControlDelegate,
                       public PagerVCDelegate {
    Q_OBJECT
public:
    SectionPagerVC(const QString& title, const QColor& statusColor);

    QPointer<RoundedSegmentedControl> segmentedControl;
    QPointer<QWidget> pagerContainerView;
    QPointer<PagerVC> pagerViewController;
    QList<PassengerTripsVC*> pages() const;

    void pageDidChange(int index) override;
    void segmentDidChange(int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void setSections(const QList<SectionType>& sections);
    // Hands the pages to the pager and shows the one at the strip's index.
    void setPages(const QList<PassengerTripsVC*>& pages);
};
