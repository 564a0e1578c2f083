#pragma once

#include "ui/ChooseDatePopupDelegate.h"
#include "ui/PopupScreen.h"

#include <QDateTime>
#include <QPointer>

class QCalendarWidget;
class QPushButton;

// A card with a calendar and a confirm button; no moment before the one at which it
// loaded can be chosen. A touch outside the card dismisses it without a choice; the
// delegate dismisses it after a choice.
class ChooseDatePopup : public PopupScreen {
    Q_OBJECT
public:
    ChooseDatePopup();

    QPointer<QObject> delegate;
    ChooseDatePopupDelegate* dateDelegate() const
    {
        return dynamic_cast<ChooseDatePopupDelegate*>(delegate.data());
    }

    QCalendarWidget* datePickerView() const { return picker; }
    QPushButton* confirmButton() const { return button; }
    // The picker's value: the chosen day at the time of day the popup loaded, never
    // earlier than the minimum.
    QDateTime date() const;
    QDateTime minimumDate() const { return minimum; }

    // The button's action.
    void confirm();

protected:
    void viewDidLoad() override;

private:
    QCalendarWidget* picker = nullptr;
    QPushButton* button = nullptr;
    QDateTime minimum;
};
