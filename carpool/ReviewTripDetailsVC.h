#pragma once

#include "app/PendingScreen.h"
#include "ui/DonePopupVCDelegate.h"

// The captain's carpool trip review.
class ReviewTripDetailsVC : public PendingScreen, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ReviewTripDetailsVC();
    void donePopupButtonPressed() override { }
};
