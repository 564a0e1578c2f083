#pragma once

// Told when a cancellation reason is chosen.
class ReasonsPopupVCDelegate {
public:
    virtual ~ReasonsPopupVCDelegate() = default;
    virtual void didChooseReason() = 0;
};
