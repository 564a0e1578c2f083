#pragma once

#include "app/BasePopupVC.h"
#include "ui/DonePopupVCDelegate.h"

// The choice between carpool, prebooking and trip alert.
class ChooseTripTypeVC : public BasePopupVC, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ChooseTripTypeVC();
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
};
