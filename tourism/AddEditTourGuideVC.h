#pragma once

#include "app/ViewControllerWithTitle.h"
#include "ui/DonePopupVCDelegate.h"

// The tour-guide application form.
class AddEditTourGuideVC : public ViewControllerWithTitle, public DonePopupVCDelegate {
    Q_OBJECT
public:
    AddEditTourGuideVC(const QString& titleKey, const QColor& statusColor);
    void didTapDoneButton(DoneTypes type) override { Q_UNUSED(type); }
};
