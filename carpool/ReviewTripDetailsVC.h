#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/ReviewTripDetailsPresenterDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "ui/DonePopupVCDelegate.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;
class ReviewTripDetailsPresenter;
class TripBillView;
class TripCarView;
class TripInfoView;

// The captain's carpool trip as it will be published: the trip card, the price rows, the
// car and the notes, and the confirm button.
class ReviewTripDetailsVC : public ViewControllerWithTitle,
                            public ReviewTripDetailsPresenterDelegate,
                            public DonePopupVCDelegate {
    Q_OBJECT
public:
    explicit ReviewTripDetailsVC(const TripDetailsCodableModel& tripDetails = {});
    ~ReviewTripDetailsVC() override;

    TripDetailsCodableModel tripDetails;
    std::unique_ptr<ReviewTripDetailsPresenter> presenter;
    QPointer<TripInfoView> tripInfoView;
    QPointer<TripBillView> tripBillView;
    QPointer<TripCarView> tripCarView;
    QPointer<QLabel> tripDescLabel;
    QPointer<QLabel> tripProgramTitleLabel;
    QPointer<QPushButton> reserveButton;

    void createTrip();
    void didTapDoneButton(DoneTypes type) override;
    void showLoader() override;
    void dismissLoader() override;
    void showErrorWithMessage(const QString& message) override;

protected:
    void viewDidLoad() override;

private:
    void configureTripInfo();
    void configureCarView();
};
