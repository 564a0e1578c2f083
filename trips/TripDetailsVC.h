#pragma once

#include "app/ViewControllerWithTitle.h"
#include "trips/CaptainView.h"
#include "trips/EmergencyView.h"
#include "trips/PassengersView.h"
#include "trips/SeatsView.h"
#include "trips/TaxBillView.h"
#include "trips/TourGuideView.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripCodeView.h"
#include "trips/TripInfoView.h"
#include "trips/TripInstructionView.h"
#include "trips/TripProgramView.h"
#include "trips/TripRouteView.h"
#include "trips/core/AddPassengerReservationDelegate.h"
#include "trips/core/NewTripDetailsPresenter.h"
#include "trips/core/RateDriverPopupVCRateDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <memory>
#include <optional>

// One trip for whoever opens it: the section cards and the actions its type,
// status, the user's type and the user's own reservation allow.
class AccountVerificationView;
class PaymentTypeView;

class TripDetailsVC : public ViewControllerWithTitle,
                      public NewTripDetailsPresenterDelegate,
                      public RateDriverPopupVCRateDelegate,
                      public ChooseTripPaymentVCDelegate,
                      public AddPassengerReservationDelegate {
    Q_OBJECT
public:
    explicit TripDetailsVC(qint64 tripId);
    ~TripDetailsVC() override;

    qint64 tripId() const { return id; }
    NewTripDetailsPresenter* presenter() const { return tripPresenter.get(); }

    TripInfoView* tripInfoView = nullptr;
    // The trip's payment type row; no trip shows it.
    PaymentTypeView* paymentView = nullptr;
    TripCodeView* tripCodeView = nullptr;
    TripBillView* tripBillView = nullptr;
    TripCarView* tripCarView = nullptr;
    CaptainView* driverView = nullptr;
    TourGuideView* tourGuideView = nullptr;
    TripInstructionView* tripInstructionsView = nullptr;
    AccountVerificationView* driverVerificcationView = nullptr;
    TripProgramView* tripProgramView = nullptr;
    PassengersView* passengersView = nullptr;
    // The seat count and payment type of a new reservation.
    SeatsView* seatsView = nullptr;
    EmergencyView* emergencyView = nullptr;
    TripRouteView* tripRouteView = nullptr;
    TaxBillView* taxBillView = nullptr;
    QScrollArea* scrollView = nullptr;
    QPushButton* arrivedToPassengerLocationButton = nullptr;
    QPushButton* cancelTripButton = nullptr;
    QPushButton* addPassengerButton = nullptr;
    QPushButton* startTripButton = nullptr;
    QPushButton* rateTripButton = nullptr;
    QPushButton* finishTripButton = nullptr;
    QPushButton* trackTripButton = nullptr;
    QPushButton* reserveTripButton = nullptr;
    QPushButton* reportTripButton = nullptr;
    QPushButton* reserveStatusButton = nullptr;
    TripPaymentTypes paymentMethod = TripPaymentTypes::cash;

    // TripDetailsPresenterDelegate
    void reloadTripDetails() override;
    void updateActionButtons(const TripActionInputs& inputs) override;
    void showLoader() override;
    void dismissLoader() override;
    void showErrorWithMessage(const QString& message) override;
    bool showLoadFailure(const CustomAPIError& error) override;
    // The failure shown in place of the record, while there is one.
    QWidget* loadFailureView() const { return failureView; }
    // NewTripDetailsPresenterDelegate
    void confirmTripCancellation() override;
    void confirmReservationCancellation() override;
    void openTracking(const TripDetailsCodableModel& trip, bool isCaptain) override;
    void presentRatingPopup(const PersonModel& person) override;
    void callPhone(const QString& number) override;
    void openChat(const ChatPartner& partner) override;
    void popTripDetails() override;
    // RateDriverPopupVCRateDelegate
    void didSubmitRating() override;
    void didTapOutsidePopup() override;
    // ChooseTripPaymentVCDelegate
    void didChoosePaymentType(
        TripPaymentTypes type, const std::optional<CouponModel>& coupon) override;
    // AddPassengerReservationDelegate
    void didAddReservation() override;

    // The pull to refresh: the details again; the control ends 3 s later.
    void refreshData();
    // The captain adds a passenger to his trip.
    void addReservationByDriver();
    void openPaymentChoice();
    void report();
    void track();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void clearLoadFailure();
    void configureTripInfo();
    void configureCarView();
    void configureDriverCard();
    void configureTourGuideView();
    void configureVerificationView();
    void applyTypeSections(std::optional<qint64> typeId);

    qint64 id;
    std::unique_ptr<NewTripDetailsPresenter> tripPresenter;
    QPointer<QWidget> failureView;
    // The cards the failure hides, shown again with the first record.
    QList<QPointer<QWidget>> hiddenByFailure;
};
