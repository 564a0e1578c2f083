#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/core/ReviewTripDetailsPresenterDelegate.h"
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
// car and the notes, and the confirm button. The screen base already is the presenter's
// delegate (the loader and the error banner); a second such base would leave the
// presenter unable to find either.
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
    void showTripCreated() override;

protected:
    void viewDidLoad() override;

private:
    void configureTripInfo();
    void configureCarView();
};
