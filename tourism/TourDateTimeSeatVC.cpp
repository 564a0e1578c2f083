/*
 * Collects a day, a start time and a payment type for a tour and hands them to a
 * TourDateTimeSeatPresenter. Building the form also gives the presenter its seat count and first
 * date; later date changes are written to it as they happen, while the time and the payment type
 * are written at submit, just before it is told to reserve. The presenter reports a booking back
 * through tourBooked, which shows a popup, and the popup's button leads to the root screen. The
 * navigation bar is recoloured while the form is on show.
 */
#include "tourism/TourDateTimeSeatVC.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CalendarView.h"
#include "ui/DatePicker.h"
#include "ui/Localization.h"
#include "ui/TimePickerView.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QVBoxLayout>

TourDateTimeSeatVC::TourDateTimeSeatVC(
    TourDateTimeSeatPresenter* presenter, const QColor& statusColor)
    : BaseVC(statusColor)
    , seatPresenter(presenter)
{
}

void TourDateTimeSeatVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // Set before any control is connected, so the presenter can reach this screen by the time a
    // tap makes it reserve.
    seatPresenter->setDelegate(this);
    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    datePickerView = new CalendarView(view());
    datePickerView->setObjectName(QStringLiteral("datePickerView"));
    column->addWidget(datePickerView);
    timePickerView = new TimePickerView(view());
    timePickerView->setObjectName(QStringLiteral("timePickerView"));
    // A card like the calendar above it, its heading inside its edge.
    timePickerView->contentView()->setStyleSheet(
        QStringLiteral("#timePickerContent { background: white; border-radius: 12px; }"));
    timePickerView->headerLabel()->setContentsMargins(14, 10, 14, 0);
    column->addWidget(timePickerView);
    paymentview = new QPushButton(view());
    paymentview->setObjectName(QStringLiteral("paymentview"));
    paymentview->setFixedHeight(52);
    paymentview->setFont(AppFont::font(AppFont::Weight::medium, 16));
    paymentview->setIconSize(QSize(28, 28));
    paymentview->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid"
                                              " #E0E0E0; border-radius: 12px; text-align: left;"
                                              " padding: 0 12px; color: %1; }")
                                   .arg(AppColors::navy().name()));
    column->addWidget(paymentview);
    // Takes the spare height, which keeps the pickers together at the top and the submit button at
    // the bottom edge.
    column->addStretch(1);
    submitButton = new QPushButton(L(QStringLiteral("reserve_trip_button")), view());
    submitButton->setObjectName(QStringLiteral("submitButton"));
    submitButton->setFixedHeight(50);
    submitButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    submitButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: none; border-radius: 12px; }")
                                    .arg(AppColors::main().name()));
    column->addWidget(submitButton);

    // Days before today cannot be picked. This comes before selectedDate() is read below, because
    // the calendar moves a selection that lies before its minimum.
    datePickerView->setMinimumDate(Clock::shared().currentDateTime().date());
    connect(paymentview, &QPushButton::clicked, this, &TourDateTimeSeatVC::openPaymentChoice);
    seatPresenter->seatsCount = seatsValue;
    // datePickerValueChanged runs when the selection changes, so a passenger who keeps the
    // preselected day would otherwise submit without this day ever reaching the presenter.
    seatPresenter->startDate = datePickerView->selectedDate();
    // Replaces the cash default of shownPaymentType with the presenter's own method; if the
    // passenger never opens the choice, submit writes the same value back.
    showPaymentType(seatPresenter->paymentMethod);
    connect(datePickerView, &QCalendarWidget::selectionChanged, this,
        &TourDateTimeSeatVC::datePickerValueChanged);
    connect(submitButton, &QPushButton::clicked, this, &TourDateTimeSeatVC::submit);
}

// The colours are set at each appearance and not once at load, because the bar belongs to the
// navigation controller and viewWillDisappear undoes them.
void TourDateTimeSeatVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    setNavigationBarColor(AppColors::white());
    // The bar's items are tinted white for the blue bars: on this white bar the back
    // button would not be seen.
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTintColor(AppColors::navy());
}

void TourDateTimeSeatVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    resetNavigationBarAppearance();
    // The tint returns to the standard appearance's colour, not to one remembered from before this
    // screen appeared.
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTintColor(NavigationBar::standardAppearance().tintColor);
}

// Changes the remembered type together with the row's text and icon, so the type that submit sends
// is the one the passenger sees.
void TourDateTimeSeatVC::showPaymentType(TripPaymentTypes type)
{
    shownPaymentType = type;
    paymentview->setText(L(TripPaymentTypesInfo::titleKey(type)));
    paymentview->setIcon(ImageAssets::icon(TripPaymentTypesInfo::imageName(type)));
}

void TourDateTimeSeatVC::datePickerValueChanged()
{
    seatPresenter->startDate = datePickerView->selectedDate();
}

void TourDateTimeSeatVC::openPaymentChoice()
{
    Coordinator::openChooseTripPayment(
        seatPresenter->paymentMethod, seatPresenter->coupon, navigationController(), nullptr);
}

void TourDateTimeSeatVC::submit()
{
    // No signal of the time picker is connected here, so its time is read at this moment. Both
    // values have to be in the presenter before reserveTour is called; the date and the seat count
    // are there already.
    seatPresenter->setStartTime(timePickerView->timePicker()->time());
    seatPresenter->paymentMethod = shownPaymentType;
    seatPresenter->reserveTour();
}

void TourDateTimeSeatVC::didChoosePaymentType(
    TripPaymentTypes type, const std::optional<CouponModel>& coupon)
{
    showPaymentType(type);
    seatPresenter->setCoupon(coupon);
    // Pops only when another screen lies on top of this one. Were this screen already the top one,
    // the pop would close the booking form itself.
    if (NavigationController* nav = navigationController(); nav && nav->topViewController() != this)
        nav->popViewController(true);
}

// The booked trip is not needed, since the popup gets just its type and this screen as the
// receiver of its button.
void TourDateTimeSeatVC::tourBooked(const std::optional<TripDetailsCodableModel>& trip)
{
    Q_UNUSED(trip)
    Coordinator::showDonePopup(DoneTypes::tour_guide_trip_created_done, this);
}

void TourDateTimeSeatVC::didTapDoneButton(DoneTypes type)
{
    Q_UNUSED(type)
    NotificationCenter::shared().post(
        AppNotificationNames::refreshReservationsForPassengerNotification);
    // Fetched before the dismissal and held weakly. The closure captures this pointer and not the
    // screen, so it doesn't touch a screen that has gone by then, and does nothing if the
    // controller has gone too.
    QPointer<NavigationController> nav = navigationController();
    dismiss(true, [nav] {
        if (nav)
            nav->popToRootViewController(true);
    });
}
