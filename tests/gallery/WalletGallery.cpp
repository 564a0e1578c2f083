// The wallet and the trip payment choice.
#include "tests/gallery/Gallery.h"
#include "tests/support/UserTaps.h"

#include "app/core/AppConstants.h"
#include "auth/core/AppUser.h"
#include "devserver/DevApi.h"
#include "devserver/DevServer.h"
#include "platform/uikit/ActivityViewController.h"
#include "platform/uikit/CardSheetVC.h"
#include "platform/uikit/CheckoutConfirmationVC.h"
#include "platform/uikit/PaymentAuthorizationViewController.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"
#include "ui/PhoneView.h"
#include "ui/ScreenBase.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/ChargeVC.h"
#include "wallet/ChooseTripPaymentVC.h"
#include "wallet/PaymentTypesVC.h"
#include "wallet/PaymentUtils.h"
#include "wallet/PayoutConfirmationCodePopupVC.h"
#include "wallet/PayoutVC.h"
#include "wallet/PromoCodePopupVC.h"
#include "wallet/ReferralCodeVC.h"
#include "wallet/TourPaymentPromoPresenter.h"
#include "wallet/WalletText.h"
#include "wallet/WalletVC.h"
#include "wallet/WithdrawMoneyVC.h"
#include "wallet/WithdrawTypesVC.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The presenter is needed by the screen's constructor, so it has to exist first and cannot get its
// parent until the screen does. The caller receives the bare screen; the presenter goes with it.
ChooseTripPaymentVC* chooser(TripPaymentTypes type)
{
    auto* presenter = new TourPaymentPromoPresenter(type, std::nullopt);
    auto* screen = new ChooseTripPaymentVC(
        AppColors::background(), QStringLiteral("trip_payment_screen_title"), presenter);
    // Ties the presenter's life to the screen through Qt parentage. Without this line nothing here
    // would delete it, since no other pointer to it is kept.
    presenter->setParent(screen);
    return screen;
}

// Works only on a widget made by chooser(), because the cast expects a ChooseTripPaymentVC. The
// code is put into the field directly, but the check is started by a tap on the button, so it runs
// the way a user would start it. The field must be filled before that tap.
void typeCoupon(QWidget* made, const QString& code)
{
    auto* screen = qobject_cast<ChooseTripPaymentVC*>(made);
    screen->copounTextField->setText(code);
    UserTaps::tap(screen->verifyButton);
}

// The total is held twice, as the number 50 and as finished text made from the same 50. Change
// both together, or the sheet is handed an amount and a wording that disagree.
CheckoutSettings madaSettings()
{
    CheckoutSettings settings = PaymentUtils::checkoutSettings(QStringLiteral("MADA"));
    settings.totalAmount = 50;
    settings.texts.totalAmount = WalletText::amount(QStringLiteral("%0.2f SAR"), 50);
    return settings;
}

// A blank screen that shows a checkout screen over itself.
ViewController* host()
{
    return new ScreenBase;
}

// The made widget must itself be a ViewController, which holds for whatever host() returns.
void presentOver(QWidget* made, ViewController* screen)
{
    qobject_cast<ViewController*>(made)->present(screen, false);
}

// Falls back to a default PaymentWay when there is no metadata, no list in it, or an empty list,
// so a caller gets a value in each case. The isEmpty() test has to come before first(), which must
// not be called on an empty list.
PaymentWay firstWay()
{
    const auto& meta = AppConstants::shared().appMetaData;
    return meta && meta->paymentWays && !meta->paymentWays->isEmpty() ? meta->paymentWays->first()
                                                                      : PaymentWay {};
}

// The payment ways as the server's metadata route gives them, logos and all.
void useServedPaymentWays(GalleryContext& gallery)
{
    // The request is built by hand and given straight to the server object, so no network client
    // of the app takes part.
    DevRequest request;
    request.method = "GET";
    request.path = QStringLiteral("/api/MetaData/GetAll");
    request.headers = { { "Host", gallery.server().origin().mid(7).toLatin1() } };
    // The callback writes into this local by reference and the value is read right after
    // dispatch(). That relies on the reply being delivered before dispatch() returns.
    std::optional<MetaDataModel> served;
    gallery.server().dispatch(request, [&served](const DevReply& reply) {
        // The reply wraps the metadata in a "model" member. A body that is not JSON gives an empty
        // object, and so an undefined value, to fromJson().
        served = MetaDataModel::fromJson(
            QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("model")));
    });
    // Replaces the payment ways alone and keeps the rest of the installed metadata. If the reply
    // did not decode, or no metadata is installed, nothing changes.
    auto& meta = AppConstants::shared().appMetaData;
    if (served && meta)
        meta->paymentWays = served->paymentWays;
}

} // namespace

// An entry is a name, a function that builds a widget and, where needed, a second function that
// acts on the widget just built. Sheets need both: the first returns a blank host, because a sheet
// has to be presented over some screen, and the second presents it.
TAVRO_GALLERY({ "CardSheetVC-storedCard",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return host();
    },
    [](QWidget* made, GalleryContext&) {
        // The list with one stored card is what sets this entry apart from the plain card sheet
        // below, which leaves that argument out.
        presentOver(made,
            new CardSheetVC(madaSettings(),
                { StoredCard { QStringLiteral("kept-1"), QStringLiteral("MADA"),
                    QStringLiteral("1111"), QStringLiteral("12/29") } }));
    } });

TAVRO_GALLERY({ "CardSheetVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return host();
    },
    [](QWidget* made, GalleryContext&) {
        auto* sheet = new CardSheetVC(madaSettings());
        presentOver(made, sheet);
        // The number is given already grouped in fours and the date with its slash, so the picture
        // does not depend on the sheet reformatting text that was set from code.
        sheet->cardHolder->setText(QStringLiteral("Sara Alqahtani"));
        sheet->cardNumber->setText(QStringLiteral("4111 1111 1111 1111"));
        sheet->cardExpiry->setText(QStringLiteral("12/29"));
    } });

TAVRO_GALLERY({ "CheckoutConfirmationVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return host();
    },
    [](QWidget* made, GalleryContext&) {
        presentOver(made, new CheckoutConfirmationVC(madaSettings()));
    } });

TAVRO_GALLERY({ "PaymentAuthorizationViewController",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        return host();
    },
    [](QWidget* made, GalleryContext&) {
        PaymentRequest request;
        request.merchantIdentifier = QStringLiteral("merchant.com.brelvik.tavro");
        request.countryCode = QStringLiteral("SA");
        request.currencyCode = QStringLiteral("SAR");
        // The same 50 as in madaSettings(), so the payment sheets of this gallery agree on the
        // amount.
        request.paymentSummaryItems = { { L(QStringLiteral("Tavro")), 50 } };
        auto* sheet = PaymentAuthorizationViewController::create(request);
        sheet->texts.pay = L(QStringLiteral("pay_sheet_pay"));
        sheet->texts.cancel = L(QStringLiteral("cancel"));
        // The sheet takes a function here rather than finished text, so it can word whatever value
        // it has to show. The lambda captures nothing and may outlive this scope.
        sheet->texts.amount
            = [](double value) { return WalletText::amount(QStringLiteral("%0.2f SAR"), value); };
        presentOver(made, sheet);
    } });

TAVRO_GALLERY({ "ChargeTypesVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        // Has to come before the screen is built, so that the screen never sees the earlier list
        // of payment ways.
        useServedPaymentWays(gallery);
        return new ChargeTypesVC(QStringLiteral("charge_button"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) { qobject_cast<ChargeTypesVC*>(made)->selectRow(0); } });

// Of the three charge kinds shown, this one carries a payment way. It takes the first one already
// in the metadata, without fetching the served list as the list screens do.
TAVRO_GALLERY({ "ChargeVC-credit", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new ChargeVC(ChargeTypeEnum::credit(firstWay()));
               } });

TAVRO_GALLERY({ "ChargeVC-copoun", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new ChargeVC(ChargeTypeEnum::copoun());
               } });

TAVRO_GALLERY({ "ChargeVC-chargingCard", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new ChargeVC(ChargeTypeEnum::chargingCard());
               } });

TAVRO_GALLERY({ "PaymentTypesVC",
    [](GalleryContext& gallery) {
        gallery.signIn(1, false);
        useServedPaymentWays(gallery);
        return new PaymentTypesVC;
    },
    [](QWidget* made, GalleryContext&) {
        auto* screen = qobject_cast<PaymentTypesVC*>(made);
        // The item is chosen before the amount is entered, so nothing the choice does to the field
        // can replace the 50.
        screen->selectItem(0);
        screen->amountTextField->setText(QStringLiteral("50"));
    } });

TAVRO_GALLERY({ "WalletVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new WalletVC(QStringLiteral("wallet"), AppColors::main());
               } });

TAVRO_GALLERY(
    { "WalletVC-empty", [](GalleryContext& gallery) {
         gallery.signIn(1, false);
         // Scripted before the screen exists, so even a request sent while it is being built meets
         // the empty list. The total of 0 goes with it, to keep list and balance consistent.
         gallery.server().scriptAlways(QStringLiteral("GetAllTransactions"),
             DevApi::model(QJsonObject { { "Transactions", QJsonArray() }, { "TotalAmount", 0 } }));
         return new WalletVC(QStringLiteral("wallet"), AppColors::main());
     } });

// This entry and the next differ in the payment type and the coupon code. No reply is scripted for
// either, so the outcome depends on how TAVRO10 and OLD5 are normally handled.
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
        // The entry is named after the share sheet but builds the referral screen. The sheet has
        // to come from the screen's own action, not from a present() call here.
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
                   // Starts from the server's record of account 1 and adds bank details to the
                   // local copy only; the server's record keeps its old values. The changed user
                   // must be in AppUser before the screen is built.
                   std::optional<UserModel> user
                       = UserModel::fromJson(gallery.server().state().accounts.userJson(1));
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
        // A phone number is filled in as well, so that an empty phone field is not what send()
        // stops at. That leaves the fractional 100.5 as the value to object to.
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
        // Set before present() so that it is in force when the popup is shown. Over full screen,
        // the payout screen stays visible behind the popup.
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
        // The popup is given its coupon directly; nothing is typed or verified on the screen
        // beneath.
        popup->couponValue = QStringLiteral("SAVE15");
        qobject_cast<ChooseTripPaymentVC*>(made)->present(popup, false);
    } });
