#pragma once

#include "app/core/ScreenRef.h"
#include "wallet/core/CouponModel.h"
#include "wallet/core/TripPaymentTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class TourPaymentPromoPresenterDelegate;

// The trip payment choice: the selected type, the coupon the server verified, and the
// wallet balance shown on the wallet option.
class TourPaymentPromoPresenter : public QObject {
    Q_OBJECT
public:
    TourPaymentPromoPresenter(
        TripPaymentTypes type, std::optional<CouponModel> coupon, QObject* parent = nullptr);

    QList<TripPaymentTypes> paymentMethods = TripPaymentTypesInfo::allCases();
    // The chooser screen, held weakly: a TourPaymentPromoPresenterDelegate.
    ScreenRef<TourPaymentPromoPresenterDelegate> delegate;
    TripPaymentTypes selectedPaymentType;
    std::optional<CouponModel> verifiedCopoun;
    double balance = 0;

    TripPaymentTypes paymentType() const { return selectedPaymentType; }
    const std::optional<CouponModel>& coupon() const { return verifiedCopoun; }

    // On load and on every "updateWallet": the balance again, and the verified coupon
    // back in the field and the label.
    void viewDidLoad();
    void getWalletBalance();
    // The code is sent exactly as typed.
    void verifyCoupon(const QString& code);
    void showCouponValue(const CouponModel& coupon);
    // The coupon label's text for a coupon.
    static QString couponValueText(const CouponModel& coupon);
    // Hands the choice to the chooser's delegate (the screen that opened it).
    void confirmPayment();

private:
    TourPaymentPromoPresenterDelegate* screen() const;
    void didVerifyCoupon(const CouponModel& coupon);
};
