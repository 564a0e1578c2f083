#pragma once

#include "app/BasePopupVC.h"
#include "trips/core/ReasonsPopupVCDelegate.h"

// The cancellation-reason picker popup.
class ReasonsPopupVC : public BasePopupVC {
    Q_OBJECT
public:
    ReasonsPopupVC();
    QPointer<QObject> delegate;
    ReasonsPopupVCDelegate* reasonsDelegate() const
    {
        return dynamic_cast<ReasonsPopupVCDelegate*>(delegate.data());
    }
};
