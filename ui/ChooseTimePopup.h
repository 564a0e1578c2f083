#pragma once

#include "ui/ChooseTimePopupDelegate.h"
#include "ui/PopupScreen.h"

#include <QPointer>

class QPushButton;
class TimePickerView;

// The same card around a time block; reports the time picker's time.
class ChooseTimePopup : public PopupScreen {
    Q_OBJECT
public:
    ChooseTimePopup();

    QPointer<QObject> delegate;
    ChooseTimePopupDelegate* timeDelegate() const
    {
        return dynamic_cast<ChooseTimePopupDelegate*>(delegate.data());
    }

    QPushButton* confirmButton() const { return button; }
    TimePickerView* timePickerView() const { return picker; }

    // The button's action.
    void confirm();

protected:
    void viewDidLoad() override;

private:
    QPushButton* button = nullptr;
    TimePickerView* picker = nullptr;
};
