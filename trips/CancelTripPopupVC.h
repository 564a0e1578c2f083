#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "trips/core/CancelTripPopupVCDelegate.h"
#include "trips/core/ReasonsPopupVCDelegate.h"

// The cancel confirmation popup.
class CancelTripPopupVC : public BasePopupWithoutDismissVC, public ReasonsPopupVCDelegate {
    Q_OBJECT
public:
    CancelTripPopupVC();
    void didChooseReason() override { }
    QPointer<QObject> delegate;
    CancelTripPopupVCDelegate* cancelDelegate() const
    {
        return dynamic_cast<CancelTripPopupVCDelegate*>(delegate.data());
    }
};
