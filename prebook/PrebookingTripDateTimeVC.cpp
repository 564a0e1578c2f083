/*
 * Lets the user pick a day and a time for a trip request and hands both to the presenter. The day
 * is stored in startDate as soon as it changes, while the time is read when submit runs. If the
 * presenter accepts the time, it is asked to confirm, and presentPickCarPopup is the callback that
 * opens the next step. All dates here are built in the presenter's local zone, so day and time
 * stay comparable.
 */
#include "prebook/PrebookingTripDateTimeVC.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CalendarView.h"
#include "ui/DatePicker.h"
#include "ui/Localization.h"
#include "ui/TimePickerView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrebookingTripDateTimeVC::PrebookingTripDateTimeVC(
    std::shared_ptr<PreboookingRequestModel> requestModel)
    : presenter(std::move(requestModel))
{
}

void PrebookingTripDateTimeVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    // Set before any control exists, so the presenter has its callback target by the time submit
    // can be tapped.
    presenter.setDelegate(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 24);
    // The stretch takes the spare height above the card, which leaves the card at the bottom of
    // the screen.
    outer->addStretch(1);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("card"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the background and the radius off the widgets inside the card.
    card->setStyleSheet(QStringLiteral("#card { background: white; border-radius: 16px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto* title = new QLabel(L(QStringLiteral("trip_date")));
    title->setFont(AppFont::font(AppFont::Weight::semiBold, 18));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    layout->addWidget(title);

    // Today and the time shown are the device's, whatever zone the clock's moment is in:
    // just after midnight the UTC date is still yesterday.
    const QDateTime now = Clock::shared().currentDateTime().toTimeZone(presenter.localZone);
    datePickerView = new CalendarView;
    // Days before today cannot be picked; an earlier time today is still possible in the picker
    // and is left to setStartTime.
    datePickerView->setMinimumDate(now.date());
    datePickerView->setSelectedDate(now.date());
    layout->addWidget(datePickerView);
    // Stored by hand because the signal is connected just below, after the initial selection.
    // Without this, a user who keeps today would submit with no day set from here.
    presenter.startDate = now;
    connect(datePickerView, &QCalendarWidget::selectionChanged, this,
        &PrebookingTripDateTimeVC::datePickerValueChanged);

    timePickerView = new TimePickerView;
    // Seconds are dropped, so 14:35:48 starts the picker at 14:35.
    timePickerView->timePicker()->setTime(QTime(now.time().hour(), now.time().minute()));
    layout->addWidget(timePickerView);

    submitButton = new QPushButton(L(QStringLiteral("confirm")));
    submitButton->setFont(AppFont::font(AppFont::Weight::medium, 17));
    submitButton->setMinimumHeight(48);
    submitButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 10px; }")
            .arg(AppColors::main().name()));
    closeButton = new QPushButton(L(QStringLiteral("Cancel")));
    closeButton->setFont(AppFont::font(AppFont::Weight::medium, 17));
    closeButton->setMinimumHeight(44);
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none; }")
            .arg(AppColors::secondaryText().name()));
    layout->addWidget(submitButton);
    layout->addWidget(closeButton);
    outer->addWidget(card);

    connect(submitButton, &QPushButton::clicked, this, &PrebookingTripDateTimeVC::submit);
    connect(closeButton, &QPushButton::clicked, this, &PrebookingTripDateTimeVC::closeStep);
}

// Noon stays clear of the clock changes that make midnight missing on some days in some zones, so
// the stored moment keeps the chosen date.
void PrebookingTripDateTimeVC::datePickerValueChanged()
{
    // Only the day counts; the time of day is the picker's own.
    presenter.startDate
        = QDateTime(datePickerView->selectedDate(), QTime(12, 0), presenter.localZone);
}

// A refused time stops here: confirm is not called and the popup stays open for another try.
void PrebookingTripDateTimeVC::submit()
{
    // The date is a fixed carrier for the hour and minute; the chosen day has already gone to the
    // presenter through startDate.
    const QDateTime picked(
        QDate(2000, 1, 1), timePickerView->timePicker()->time(), presenter.localZone);
    if (presenter.setStartTime(picked))
        presenter.confirm();
}

void PrebookingTripDateTimeVC::closeStep()
{
    dismiss(true);
}

// The notification is posted here and not in closeStep, so leaving by another route that reaches
// this hook announces it too.
void PrebookingTripDateTimeVC::viewWillDisappear(bool animated)
{
    BasePopupWithoutDismissVC::viewWillDisappear(animated);
    NotificationCenter::shared().post(AppNotificationNames::vc2DidDismiss);
}

// Passes on the same shared request, so the next step works on the object this step received and
// not on a copy.
void PrebookingTripDateTimeVC::presentPickCarPopup(
    const std::shared_ptr<PreboookingRequestModel>& model)
{
    Coordinator::showPickCarPopup(model, this);
}
