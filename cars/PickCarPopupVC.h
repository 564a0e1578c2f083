#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "cars/core/PickCarPopupPresenterDelegate.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"

#include <QPointer>
#include <memory>

class CarCategoryTableViewCell;
class PickCarPopupPresenter;
class QLabel;
class QListWidget;
class QPushButton;

// The fare picker of a trip request: one fare per car category for the request's
// route, the payment row and the reserve button. It fills the request object its
// opener hands it.
class PickCarPopupVC : public BasePopupWithoutDismissVC,
                       public PickCarPopupPresenterDelegate,
                       public ChooseTripPaymentVCDelegate {
    Q_OBJECT
public:
    // Without a request object it prices a new instant ride of its own.
    explicit PickCarPopupVC(std::shared_ptr<PreboookingRequestModel> model
        = std::make_shared<PreboookingRequestModel>(TripTypes::privateTrip));
    ~PickCarPopupVC() override;

    QListWidget* carTableView = nullptr;
    QWidget* paymentView = nullptr;
    QLabel* paymentTypeLabel = nullptr;
    QLabel* paymentTypeIcon = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* reserveButton = nullptr;
    std::unique_ptr<PickCarPopupPresenter> presenter;
    // The ride request screen (a PickCarPopupVCDelegate); empty for a prebooked request.
    QPointer<QObject> delegate;

    CarCategoryTableViewCell* cellAt(int row) const;
    void selectRow(int row);
    void reserveTrip();
    void openPaymentChoice();
    // The payment row's type.
    void showPaymentType(TripPaymentTypes type);

    // PickCarPopupPresenterDelegate
    void didLoadCategories(int count) override;
    void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model) override;
    void showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
        const std::shared_ptr<PreboookingRequestModel>& model) override;

    // ChooseTripPaymentVCDelegate
    void didChoosePaymentType(
        TripPaymentTypes type, const std::optional<CouponModel>& coupon) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTableView();
    void reloadRows();
};
