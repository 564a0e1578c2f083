#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/DonePopupVCDelegate.h"

// The captain's carpool trip review.
class ReviewTripDetailsVC : public ViewControllerWithTitle, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ReviewTripDetailsVC();
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
};
