#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "prebook/core/PrebookingTripDateTimePresenter.h"
#include "prebook/core/PrebookingTripDateTimePresenterDelegate.h"

#include <memory>

class QCalendarWidget;
class QPushButton;
class TimePickerView;

// The date and time step of a route request, over a dimmed backdrop: a day, a time,
// then the car-category step with the same request.
class PrebookingTripDateTimeVC : public BasePopupWithoutDismissVC,
                                 public PrebookingTripDateTimePresenterDelegate {
    Q_OBJECT
public:
    explicit PrebookingTripDateTimeVC(std::shared_ptr<PreboookingRequestModel> requestModel);

    QCalendarWidget* datePickerView = nullptr;
    TimePickerView* timePickerView = nullptr;
    QPushButton* submitButton = nullptr;
    QPushButton* closeButton = nullptr;
    PrebookingTripDateTimePresenter presenter;

    void datePickerValueChanged();
    void submit();
    void closeStep();

    // PrebookingTripDateTimePresenterDelegate
    void presentPickCarPopup(const std::shared_ptr<PreboookingRequestModel>& model) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
};
