#pragma once

#include "app/PendingScreen.h"
#include "ui/DonePopupVCDelegate.h"

// The referral points screen.
class ReferralCodeVC : public PendingScreen, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ReferralCodeVC(const QString& titleKey, const QColor& statusColor);
    void donePopupButtonPressed() override { }
};
