#pragma once

#include "ui/DoneTypes.h"

// Told when the success popup's button is pressed; the delegate dismisses the popup.
class DonePopupVCDelegate {
public:
    virtual ~DonePopupVCDelegate() = default;
    virtual void didTapDoneButton(DoneTypes type) = 0;
};
