/*
 * Builds the time card when the popup loads and reports the picked time through the delegate on
 * confirmation.
 */
#include "ui/ChooseTimePopup.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DatePicker.h"
#include "ui/Localization.h"
#include "ui/TimePickerView.h"

#include <QPushButton>
#include <QVBoxLayout>

ChooseTimePopup::ChooseTimePopup()
    : PopupScreen(true)
{
}

void ChooseTimePopup::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    picker = new TimePickerView;
    button = new QPushButton(L(QStringLiteral("time_confirmation")));
    button->setFont(AppFont::font(AppFont::Weight::medium, 17));
    button->setMinimumHeight(48);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 10px; }")
            .arg(AppColors::main().name()));
    connect(button, &QPushButton::clicked, this, &ChooseTimePopup::confirm);
    cardLayout()->addWidget(picker);
    cardLayout()->addWidget(button);
}

void ChooseTimePopup::confirm()
{
    // A delegate that is gone or does not implement the interface gives null, and the touch then
    // does nothing. Today's date only completes the QDateTime; the time is the answer.
    if (ChooseTimePopupDelegate* target = timeDelegate())
        target->didChooseTime(QDateTime(QDate::currentDate(), picker->timePicker()->time()));
}
