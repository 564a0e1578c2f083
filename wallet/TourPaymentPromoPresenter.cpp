/*
 * Fetches the wallet balance, checks coupon codes with the server and passes the final choice on.
 * A verified coupon is stored first and shown afterwards, and confirmPayment() sends whatever is
 * stored along with the selected type. The screen is reached through a weak reference, so each
 * direct call to it follows a null test. Both requests use the presenter as their context.
 */
#include "wallet/TourPaymentPromoPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "net/ReplyHandling.h"
#include "net/TripRoutes.h"
#include "net/WalletRoutes.h"
#include "ui/Localization.h"
#include "ui/PriceFormat.h"
#include "wallet/TourPaymentPromoPresenterDelegate.h"
#include "wallet/WalletText.h"
#include "wallet/core/ChooseTripPaymentVCDelegate.h"
#include "wallet/core/WalletModel.h"

TourPaymentPromoPresenter::TourPaymentPromoPresenter(
    TripPaymentTypes type, std::optional<CouponModel> coupon, QObject* parent)
    : QObject(parent)
    , selectedPaymentType(type)
    , verifiedCopoun(std::move(coupon))
{
}

TourPaymentPromoPresenterDelegate* TourPaymentPromoPresenter::screen() const
{
    return delegate.get();
}

void TourPaymentPromoPresenter::viewDidLoad()
{
    getWalletBalance();
    // A coupon already held is shown without going through didVerifyCoupon(), so loading the
    // screen again sends no second analytics event.
    if (verifiedCopoun) {
        if (TourPaymentPromoPresenterDelegate* view = screen())
            view->setCouponCode(verifiedCopoun->coupon.value_or(QString()));
        showCouponValue(*verifiedCopoun);
    }
}

void TourPaymentPromoPresenter::getWalletBalance()
{
    // The balance arrives with page 0 of the transactions; the rows in that reply are not used
    // here. A reply without a total counts as 0.
    requestModel<WalletModel>(
        WalletRoutes::GetAllTransactions(0), this,
        [this](const AnyModel& model) {
            const std::optional<WalletModel> wallet = model.as<WalletModel>();
            if (!wallet)
                return;
            balance = wallet->totalAmount.value_or(0);
            if (TourPaymentPromoPresenterDelegate* view = screen())
                view->reloadData();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void TourPaymentPromoPresenter::verifyCoupon(const QString& code)
{
    delegate.feedback().showLoader();
    requestModel<CouponModel>(
        TripRoutes::CheckTavroCoupon(code), this,
        [this](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            if (const std::optional<CouponModel> coupon = model.as<CouponModel>())
                didVerifyCoupon(*coupon);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void TourPaymentPromoPresenter::didVerifyCoupon(const CouponModel& coupon)
{
    // Stored before anything is shown, so coupon() and confirmPayment() already see the new
    // coupon; it replaces an earlier one.
    verifiedCopoun = coupon;
    QVariantMap own;
    // Absent fields are left out of the event rather than sent as empty or 0.
    if (coupon.coupon)
        own.insert(QStringLiteral("Coupon"), *coupon.coupon);
    if (coupon.couponValue)
        own.insert(QStringLiteral("CopounValue"), *coupon.couponValue);
    AnalyticsManager::trackWithUser(AnalyticsEvent::promoCodeApplied, own, /*ownWins*/ true);
    showCouponValue(coupon);
}

QString TourPaymentPromoPresenter::couponValueText(const CouponModel& coupon)
{
    const double value = coupon.couponValue.value_or(0);
    // Without the flag the value is taken as a price. The percent sign is a value of its own for
    // the format's second placeholder: 15 supplies "15.0" and "%".
    if (coupon.isPercentage.value_or(false)) {
        return WalletText::filled(QStringLiteral("promo_code_with_percentage_%@_%@"),
            { WalletText::percentage(value), QStringLiteral("%") });
    }
    return WalletText::filled(QStringLiteral("promo_code_with_value_%@"), { formatPrice(value) });
}

void TourPaymentPromoPresenter::showCouponValue(const CouponModel& coupon)
{
    if (TourPaymentPromoPresenterDelegate* view = screen())
        view->setCouponValueText(couponValueText(coupon));
}

void TourPaymentPromoPresenter::confirmPayment()
{
    TourPaymentPromoPresenterDelegate* chooser = screen();
    if (!chooser)
        return;
    // The opener can be gone while the chooser still lives; the choice is then dropped. With no
    // verified coupon an empty optional is passed.
    if (ChooseTripPaymentVCDelegate* opener = chooser->paymentDelegate())
        opener->didChoosePaymentType(selectedPaymentType, verifiedCopoun);
}
