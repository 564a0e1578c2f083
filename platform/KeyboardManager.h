#pragma once

// The keyboard-avoidance manager's switches. The UI layer reads them: when enabled, a
// tap outside a text field ends editing if resignOnTouchOutside is set, and fields get
// the previous/next/done toolbar when the toolbar is enabled.
class KeyboardManager {
public:
    static KeyboardManager& shared();

    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    void setResignOnTouchOutside(bool on);
    bool resignOnTouchOutside() const { return resignOutside; }
    void setToolbarEnabled(bool on);
    bool toolbarEnabled() const { return toolbar; }

    void reset();

private:
    bool enabled = false;
    bool resignOutside = false;
    bool toolbar = false;
};
