#pragma once

#include "app/PendingScreen.h"
#include "trips/ReasonsPopupVCDelegate.h"

// The cancellation-reason picker popup.
class ReasonsPopupVC : public PendingScreen {
    Q_OBJECT
public:
    ReasonsPopupVC();
    QPointer<QObject> delegate;
    ReasonsPopupVCDelegate* reasonsDelegate() const
    {
        return dynamic_cast<ReasonsPopupVCDelegate*>(delegate.data());
    }
};
