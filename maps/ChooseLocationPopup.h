#pragma once

#include "app/PendingScreen.h"
#include "maps/core/ChooseLocationPopupDelegate.h"
#include "maps/core/LocationType.h"

// The pick-up or drop-off chooser popup.
class ChooseLocationPopup : public PendingScreen {
    Q_OBJECT
public:
    explicit ChooseLocationPopup(LocationType type);

    LocationType locationType() const { return kind; }
    QPointer<QObject> delegate;
    ChooseLocationPopupDelegate* locationDelegate() const
    {
        return dynamic_cast<ChooseLocationPopupDelegate*>(delegate.data());
    }

private:
    LocationType kind;
};
