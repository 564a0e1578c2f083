#pragma once

#include <QString>
#include <QtGlobal>

// The keyboard-avoidance manager's switches. The UI layer reads them: when enabled, a
// tap outside a text field ends editing if resignOnTouchOutside is set, and fields get
// the previous/next/done toolbar when the toolbar is enabled. The toolbar's look is
// kept here as plain settings (colours as 0xAARRGGBB, the placeholder font by its app
// font name), since this layer has no GUI types; the desktop shows no on-screen keyboard.
class KeyboardManager {
public:
    // How the toolbar orders the fields for previous and next.
    enum class ToolbarManageBehaviour { bySubviews, byTag, byPosition };

    static KeyboardManager& shared();

    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    void setResignOnTouchOutside(bool on);
    bool resignOnTouchOutside() const { return resignOutside; }
    void setToolbarEnabled(bool on);
    bool toolbarEnabled() const { return toolbar; }

    // Toolbar buttons take the tint of the field being edited.
    void setToolbarUsesTextFieldTintColor(bool on) { textFieldTint = on; }
    bool toolbarUsesTextFieldTintColor() const { return textFieldTint; }
    void setToolbarTintColor(quint32 argb) { toolbarTint = argb; }
    quint32 toolbarTintColor() const { return toolbarTint; }
    void setToolbarBarTintColor(quint32 argb) { toolbarBarTint = argb; }
    quint32 toolbarBarTintColor() const { return toolbarBarTint; }
    void setPreviousNextHidden(bool hidden) { previousNextHidden = hidden; }
    bool isPreviousNextHidden() const { return previousNextHidden; }
    void setToolbarManageBehaviour(ToolbarManageBehaviour behaviour)
    {
        manageBehaviour = behaviour;
    }
    ToolbarManageBehaviour toolbarManageBehaviour() const { return manageBehaviour; }
    void setDoneButtonTitle(const QString& title) { doneTitle = title; }
    QString doneButtonTitle() const { return doneTitle; }

    // The line over the keyboard showing the field's placeholder.
    void setPlaceholderHidden(bool hidden) { placeholderHidden = hidden; }
    bool isPlaceholderHidden() const { return placeholderHidden; }
    void setPlaceholderFont(const QString& name, qreal size);
    QString placeholderFontName() const { return placeholderFontFamily; }
    qreal placeholderFontSize() const { return placeholderSize; }
    void setPlaceholderColor(quint32 argb) { placeholderColour = argb; }
    quint32 placeholderColor() const { return placeholderColour; }
    void setPlaceholderButtonColor(quint32 argb) { placeholderButtonColour = argb; }
    quint32 placeholderButtonColor() const { return placeholderButtonColour; }

    void setPlayInputClicks(bool on) { inputClicks = on; }
    bool playInputClicks() const { return inputClicks; }

    // Everything back to its state at creation.
    void reset();

private:
    bool enabled = false;
    bool resignOutside = false;
    bool toolbar = false;
    bool textFieldTint = false;
    quint32 toolbarTint = 0;
    quint32 toolbarBarTint = 0;
    bool previousNextHidden = false;
    ToolbarManageBehaviour manageBehaviour = ToolbarManageBehaviour::bySubviews;
    QString doneTitle;
    bool placeholderHidden = false;
    QString placeholderFontFamily;
    qreal placeholderSize = 0;
    quint32 placeholderColour = 0;
    quint32 placeholderButtonColour = 0;
    bool inputClicks = false;
};
