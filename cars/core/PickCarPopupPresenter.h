#pragma once

#include "app/core/ScreenRef.h"
#include "cars/core/PickCarPopupPresenterDelegate.h"
#include "prebook/core/PreboookingRequestModel.h"
#include "rides/core/CarCategoryWithCostModel.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class CustomAPIError;

// The fare picker's presenter: one fare per car category for the request's pickup and
// distance, the passenger's category, payment type and coupon, and the priced request.
class PickCarPopupPresenter : public QObject {
public:
    // The picker is held weakly; model is the request the calling screen shares.
    PickCarPopupPresenter(
        QObject* picker, std::shared_ptr<PreboookingRequestModel> model, QObject* parent = nullptr);

    QList<CarCategoryWithCostModel> carCategories;
    std::optional<CarCategoryWithCostModel> selectedCarCategory;
    TripPaymentTypes paymentMethod = TripPaymentTypes::cash;
    const std::shared_ptr<PreboookingRequestModel> model;
    std::optional<CouponModel> coupon;

    void requestFares();
    void selectCategory(qsizetype index);
    void setCoupon(const std::optional<CouponModel>& newCoupon);
    void confirm();

    // The row of the selected category in carCategories, if any.
    std::optional<qsizetype> selectedIndex() const;

private:
    PickCarPopupPresenterDelegate* screen() const;
    void fetch(std::optional<std::optional<CouponModel>> restoreOnFailure);
    // The prebooked road: the route search that opens the carpool-or-prebook choice.
    void searchPrebookingTrips();
    void trackFaresViewed() const;

    ScreenRef<PickCarPopupPresenterDelegate> delegate;
};
