#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Holds the one in-app banner of an incoming chat message: slides it in at the top of
// the key window, hides it by itself after a while, and slides it off sideways on a
// tap (when it carries a message) or when asked.
class MessagePopupManager : public QObject {
    Q_OBJECT
public:
    static constexpr int slideMs = 300;
    static constexpr int autoHideMs = 4000;

    static MessagePopupManager& shared();

    // Shows popup (taking it over) in place of any banner on screen. hasMessage tells
    // whether the banner's message is set.
    void showPopup(QWidget* popup, std::function<bool()> hasMessage);
    // The banner's tap action: hides it towards the left when its message is set.
    void handlePopupTap();
    void hidePopup(bool toRight);

    QWidget* currentPopup() const { return current; }
    const Clock::Handle& dismissWorkItem() const { return dismissItem; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    QPointer<QWidget> current;
    std::function<bool()> messageSet;
    Clock::Handle dismissItem;
};
