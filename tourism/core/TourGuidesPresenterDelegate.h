#pragma once

#include "app/core/CustomErrorDelegate.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"

// The guides tab as its presenter sees it.
class TourGuidesPresenterDelegate : public CustomErrorDelegate {
public:
    virtual void reloadGuides(int count) = 0;
    // Opens the details of the guide for the area.
    virtual void openGuideDetails(const TourGuideModel& guide, const AreaModel& area) = 0;
};
