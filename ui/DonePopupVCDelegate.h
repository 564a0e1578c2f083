#pragma once

// Told when the success popup's button is pressed.
class DonePopupVCDelegate {
public:
    virtual ~DonePopupVCDelegate() = default;
    virtual void donePopupButtonPressed() = 0;
};
