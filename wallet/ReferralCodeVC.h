#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/DonePopupVCDelegate.h"

// The referral points screen.
class ReferralCodeVC : public ViewControllerWithTitle, public DonePopupVCDelegate {
    Q_OBJECT
public:
    ReferralCodeVC(const QString& titleKey, const QColor& statusColor);
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
};
