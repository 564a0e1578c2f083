// The wallet and the trip payment choice.
#include "tests/gallery/Gallery.h"

#include "auth/core/AppUser.h"
#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "platform/uikit/ActivityViewController.h"
#include "ui/AppColors.h"
#include "ui/PhoneView.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/PayoutConfirmationCodePopupVC.h"
#include "wallet/PayoutVC.h"
#include "wallet/PromoCodePopupVC.h"
#include "wallet/ReferralCodeVC.h"
#include "wallet/TourPaymentPromoPresenter.h"
#include "wallet/WalletVC.h"
#include "wallet/WithdrawMoneyVC.h"
#include "wallet/WithdrawTypesVC.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {

ChooseTripPaymentVC* chooser(TripPaymentTypes type)
{
    auto* presenter = new TourPaymentPromoPresenter(type, std::nullopt);
    auto* screen = new ChooseTripPaymentVC(
        AppColors::background(), QStringLiteral("trip_payment_screen_title"), presenter);
    presenter->setParent(screen);
    return screen;
}

void typeCoupon(QWidget* made, const QString& code)
{
    auto* screen = qobject_cast<ChooseTripPaymentVC*>(made);
    screen->copounTextField->setText(code);
    screen->verifyButton->click();
}

} // namespace

TAVRO_GALLERY({ "WalletVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new WalletVC(QStringLiteral("wallet"), AppColors::main());
               } });

TAVRO_GALLERY(
    { "WalletVC-empty", [](GalleryContext& gallery) {
         gallery.signIn(1, false);
         gallery.server().scriptAlways(QStringLiteral("GetAllTransactions"),
             DevApi::model(QJsonObject { { "Transactions", QJsonArray() }, { "TotalAmount", 0 } }));
         return new WalletVC(QStringLiteral("wallet"), AppColors::main());
     } });

TAVRO_GALLERY({ "ChooseTripPaymentVC-verified",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return chooser(TripPaymentTypes::wallet);
    },
    [](QWidget* made, GalleryContext&) { typeCoupon(made, QStringLiteral("TAVRO10")); } });

TAVRO_GALLERY({ "ChooseTripPaymentVC-refused",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return chooser(TripPaymentTypes::cash);
    },
    [](QWidget* made, GalleryContext&) { typeCoupon(made, QStringLiteral("OLD5")); } });

TAVRO_GALLERY({ "ReferralCodeVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new ReferralCodeVC(QStringLiteral("earn_from_app"), AppColors::main());
               } });

TAVRO_GALLERY({ "ActivityViewController",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new ReferralCodeVC(QStringLiteral("earn_from_app"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<ReferralCodeVC*>(made);
        screen->shareOnSocial(5);
    } });

TAVRO_GALLERY({ "WithdrawTypesVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new WithdrawTypesVC(QStringLiteral("withdraw_button"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        qobject_cast<WithdrawTypesVC*>(made)->didSelectRow(0);
    } });

TAVRO_GALLERY({ "WithdrawMoneyVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   std::optional<UserModel> user
                       = UserModel::fromJson(gallery.server().state().userJson(1));
                   user->ibanNumber = QStringLiteral("SA0380000000608010167519");
                   user->bankId = 2;
                   AppUser::shared().setUserData(user);
                   return new WithdrawMoneyVC(QStringLiteral("withdraw_button"), AppColors::main());
               } });

TAVRO_GALLERY({ "PayoutVC-amountError",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new PayoutVC(QStringLiteral("withdraw_button"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<PayoutVC*>(made);
        screen->phoneView->phoneTextField->setText(QStringLiteral("501234567"));
        screen->amountTextField->setText(QStringLiteral("100.5"));
        screen->send();
    } });

TAVRO_GALLERY({ "PayoutConfirmationCodePopupVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return new PayoutVC(QStringLiteral("withdraw_button"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        auto* popup = new PayoutConfirmationCodePopupVC(QStringLiteral("+966501234567"));
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        qobject_cast<PayoutVC*>(made)->present(popup, false);
    } });

TAVRO_GALLERY({ "PromoCodePopupVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return chooser(TripPaymentTypes::cash);
    },
    [](QWidget* made, GalleryContext&) {
        auto* popup = new PromoCodePopupVC;
        popup->couponValue = QStringLiteral("SAVE15");
        qobject_cast<ChooseTripPaymentVC*>(made)->present(popup, false);
    } });
