/*
 * Builds the calendar card when the popup loads and hands the delegate a date with a time on
 * confirmation.
 */
#include "ui/ChooseDatePopup.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CalendarView.h"
#include "ui/Localization.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChooseDatePopup::ChooseDatePopup()
    : PopupScreen(true)
{
}

void ChooseDatePopup::viewDidLoad()
{
    PopupScreen::viewDidLoad();
    picker = new CalendarView;
    // Read once, so that the first allowed day and the time given to a chosen day come from the
    // same moment.
    minimum = QDateTime::currentDateTime();
    picker->setMinimumDate(minimum.date());
    picker->setSelectedDate(minimum.date());

    button = new QPushButton(L(QStringLiteral("date_confirmation")));
    button->setFont(AppFont::font(AppFont::Weight::medium, 17));
    button->setMinimumHeight(48);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 10px; }")
            .arg(AppColors::main().name()));
    connect(button, &QPushButton::clicked, this, &ChooseDatePopup::confirm);
    cardLayout()->addWidget(picker);
    cardLayout()->addWidget(button);
}

QDateTime ChooseDatePopup::date() const
{
    // Before viewDidLoad there is no calendar, and minimum is still an invalid QDateTime.
    if (!picker)
        return minimum;
    // Loaded on 10 March at 14:30, choosing 12 March gives 12 March 14:30.
    const QDateTime chosen(picker->selectedDate(), minimum.time());
    return chosen < minimum ? minimum : chosen;
}

void ChooseDatePopup::confirm()
{
    if (ChooseDatePopupDelegate* target = dateDelegate())
        target->didChooseDate(date());
}
