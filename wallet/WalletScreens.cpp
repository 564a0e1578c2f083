/*
 * Registers the functions that build the wallet's screens, so that they can be opened through
 * Screens::wallet without their classes being included. Each maker captures nothing and returns a
 * new screen.
 */
#include "wallet/WalletScreens.h"

#include "app/Screens.h"
#include "ui/AppColors.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/ReferralCodeVC.h"
#include "wallet/TourPaymentPromoPresenter.h"
#include "wallet/WalletVC.h"

void WalletScreens::install()
{
    Screens::wallet.wallet
        = [](const QString& title, const QColor& colour) { return new WalletVC(title, colour); };
    Screens::wallet.chargeTypes = [](const QString& title, const QColor& colour) {
        return new ChargeTypesVC(title, colour);
    };
    Screens::wallet.referralCode = [](const QString& title, const QColor& colour) {
        return new ReferralCodeVC(title, colour);
    };
    Screens::wallet.chooseTripPayment
        = [](TripPaymentTypes type, const std::optional<CouponModel>& coupon, QObject* delegate) {
              // The presenter is made first because the screen's constructor takes it. It then
              // becomes the screen's child, so it lives no longer than the screen does.
              auto* presenter = new TourPaymentPromoPresenter(type, coupon);
              auto* screen = new ChooseTripPaymentVC(
                  AppColors::background(), QStringLiteral("trip_payment_screen_title"), presenter);
              presenter->setParent(screen);
              screen->delegate = delegate;
              return screen;
          };
}
