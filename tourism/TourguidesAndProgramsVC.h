/*
 * Declares a screen that listens to its tab strip and its pager at once, using one index for both.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "tourism/core/AreaModel.h"
#include "ui/CustomSegmentedControlDelegate.h"
#include "ui/PagerVCDelegate.h"

#include <QPointer>

class PagerVC;
class RoundedSegmentedControl;

// An area's guides and programmes: a tab strip over a pager with one screen per tab.
class TourguidesAndProgramsVC : public ViewControllerWithTitle,
                                public CustomSegmentedControlDelegate,
                                public PagerVCDelegate {
    Q_OBJECT
public:
    explicit TourguidesAndProgramsVC(const AreaModel& area);

    // This and the two pointers below are null until viewDidLoad().
    QPointer<RoundedSegmentedControl> segmentedControl;
    QPointer<QWidget> pagerContainerView;
    QPointer<PagerVC> pagerViewController;
    const AreaModel areaModel;

    void segmentDidChange(int index) override;
    // The counterpart of segmentDidChange(): from the pager back to the strip.
    void pageDidChange(int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupPager();
    // The strip's width at its last rebuild; 0 means not yet rebuilt for a real width.
    int stripWidth = 0;
};
