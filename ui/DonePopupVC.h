#pragma once

#include "ui/DonePopupVCDelegate.h"
#include "ui/DoneTypes.h"
#include "ui/ScreenBase.h"

#include <QPointer>

// The success popup; shows the texts of its type.
class DonePopupVC : public ScreenBase {
    Q_OBJECT
public:
    DonePopupVC();

    DoneTypes type = DoneTypes::tour_guide_trip_created_done;
    // Held weakly.
    QPointer<QObject> delegate;
    DonePopupVCDelegate* doneDelegate() const
    {
        return dynamic_cast<DonePopupVCDelegate*>(delegate.data());
    }
};
