#pragma once

#include "app/PendingScreen.h"
#include "ui/DonePopupVCDelegate.h"

// The tour-guide application form.
class AddEditTourGuideVC : public PendingScreen, public DonePopupVCDelegate {
    Q_OBJECT
public:
    AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor);
    void donePopupButtonPressed() override { }
};
