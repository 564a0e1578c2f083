#pragma once

#include "app/PendingScreen.h"
#include "ui/DonePopupVCDelegate.h"

// The choice between carpool, prebooking and trip alert.
class ChooseTripTypeVC : public PendingScreen, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ChooseTripTypeVC();
    void donePopupButtonPressed() override { }
};
