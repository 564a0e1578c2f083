#pragma once

#include "app/BaseVC.h"
#include "tourism/core/TourDateTimeSeatPresenter.h"
#include "tourism/core/TourDateTimeSeatPresenterDelegate.h"
#include "ui/DonePopupVCDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

#include <QPointer>

class QCalendarWidget;
class QLabel;
class QPushButton;
class TimePickerView;

// The tour booking step: the day, the start time and the payment.
class TourDateTimeSeatVC : public BaseVC,
                           public DonePopupVCDelegate,
                           public ChooseTripPaymentVCDelegate,
                           public TourDateTimeSeatPresenterDelegate {
    Q_OBJECT
public:
    TourDateTimeSeatVC(TourDateTimeSeatPresenter* presenter, const QColor& statusColor);

    TourDateTimeSeatPresenter* presenter() const { return seatPresenter; }

    QPointer<QCalendarWidget> datePickerView;
    QPointer<TimePickerView> timePickerView;
    // The payment row: its type's icon and title; a tap opens the payment choice.
    QPointer<QPushButton> paymentview;
    QPointer<QPushButton> submitButton;
    TripPaymentTypes shownPaymentType = TripPaymentTypes::cash;
    // A tour is booked for one seat; the seat stepper stays hidden on this screen.
    int seatsValue = 1;

    void showPaymentType(TripPaymentTypes type);
    void datePickerValueChanged();
    void submit();
    void openPaymentChoice();

    void didTapDoneButton(DoneTypes type) override;
    void didChoosePaymentType(
        TripPaymentTypes type, const std::optional<CouponModel>& coupon) override;
    void tourBooked(const std::optional<TripDetailsCodableModel>& trip) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    TourDateTimeSeatPresenter* seatPresenter;
};
