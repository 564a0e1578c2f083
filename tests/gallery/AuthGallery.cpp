// The account screens: login, sign-up, the code screen and its channel popup, the
// forgotten-password, reset and change-password screens.
#include "tests/gallery/Gallery.h"

#include "app/ThemeManager.h"
#include "app/core/AppConstants.h"
#include "auth/AccountVerificationView.h"
#include "auth/ChangePasswordVC.h"
#include "auth/ConfirmationCodePopupVC.h"
#include "auth/ForgetPasswordVC.h"
#include "auth/LoginVC.h"
#include "auth/ResetPasswordVC.h"
#include "auth/SelectVerificationMethodPopup.h"
#include "auth/SignUpViewController.h"
#include "auth/UploadIdentityVC.h"
#include "auth/UploadImageIdentityPresenter.h"
#include "auth/VerificationMethodView.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVC.h"
#include "auth/VerificationVCPresenter.h"
#include "auth/VerifyUserVC.h"
#include "auth/core/AppUser.h"
#include "devserver/DevServer.h"
#include "ui/AppColors.h"
#include "ui/CustomTextFieldView.h"
#include "ui/PhoneView.h"
#include "ui/UploadImageView.h"

#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Builds the sign-up case of VerificationType: the number and its country code as a pair, then the
// two joined as one text. The entries that use it show the same number.
VerificationType signupCode()
{
    return { VerificationType::verify { { QStringLiteral("551234599"), QStringLiteral("+966") },
        QStringLiteral("+966 551234599") } };
}

// The shot's screen, whether it was made bare or inside its navigation controller.
template <typename Screen> Screen* screenIn(QWidget* made)
{
    if (auto* screen = qobject_cast<Screen*>(made))
        return screen;
    return screenIn<Screen>(made);
}

// Signs sample user 1 in with some of her record changed.
void signInWith(GalleryContext& gallery, const QJsonObject& changes)
{
    // The second argument is the captain flag, so she is signed in as a passenger. This goes
    // first: the changed record is set on top of the signed-in user.
    gallery.signIn(1, false);
    // A local copy, so the changes below reach AppUser but leave the server's own record as it
    // was. A reply that carries the user again would bring the old values back.
    QJsonObject json = gallery.server().state().accounts.userJson(1);
    // Inserting under an existing key replaces its value, so a caller lists only the fields that
    // differ. With no changes the sample record is used as it is.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    AppUser::shared().setUserData(UserModel::fromJson(json));
}

// A drawn card standing in for a photo of an identity card.
QImage samplePhoto(const QColor& colour)
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    // White shapes without outlines: an oval from x 60 to 220 in place of a portrait, and two bars
    // from x 270 in place of text. The longer bar ends at 570, inside the 640 pixel width.
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(60, 110, 160, 180));
    painter.drawRoundedRect(QRect(270, 130, 300, 36), 10, 10);
    painter.drawRoundedRect(QRect(270, 200, 220, 36), 10, 10);
    return image;
}

} // namespace

// An entry gives a name, a function that makes the widget and, where the picture needs more than
// the fresh screen, a second function that works on the widget made.
TAVRO_GALLERY({ "LoginVC", [](GalleryContext&) { return new LoginVC(AppColors::background()); } });

TAVRO_GALLERY(
    { "LoginVC_Filled", [](GalleryContext&) { return new LoginVC(AppColors::background()); },
        [](QWidget* made, GalleryContext&) {
            auto* login = screenIn<LoginVC>(made);
            if (!login)
                return;
            // The text goes straight into the inner fields and nothing submits the form, so no
            // login request is started here.
            login->phoneView->phoneTextField->setText(QStringLiteral("501234567"));
            login->passwordView->textField->setText(QStringLiteral("123456"));
        } });

TAVRO_GALLERY({ "SignUpViewController",
    [](GalleryContext&) { return new SignUpViewController(AppColors::main()); } });

TAVRO_GALLERY({ "SignUpViewController_CityPicker",
    [](GalleryContext&) { return new SignUpViewController(AppColors::main()); },
    [](QWidget* made, GalleryContext&) {
        // Opens the picker through the form's own method, on the same form as the entry above.
        if (auto* form = screenIn<SignUpViewController>(made))
            form->openCityPicker();
    } });

TAVRO_GALLERY({ "VerificationVC",
    [](GalleryContext&) { return new VerificationVC(signupCode(), true, AppColors::background()); },
    [](QWidget* made, GalleryContext&) {
        auto* code = screenIn<VerificationVC>(made);
        if (!code)
            return;
        // The digits go through the view's handler for changed characters instead of being set as
        // text, so its own handling of an entry runs too. Only the first two boxes are filled,
        // which leaves the code incomplete.
        VerificationTextFieldsView* digits = code->verficationView;
        digits->textFieldShouldChangeCharacters(digits->textField1, QStringLiteral("1"));
        digits->textFieldShouldChangeCharacters(digits->textField2, QStringLiteral("2"));
        // Sets the timer text by hand to 42 seconds, in the format ThemeManager gives.
        code->updateTimer(ThemeManager::formatMinutesSeconds(42));
    } });

TAVRO_GALLERY({ "VerificationVC_Expired",
    [](GalleryContext&) {
        // The forgotten-password case takes the number twice: bare, and with its country code in
        // front.
        return new VerificationVC(
            VerificationType { VerificationType::forgetPassword {
                QStringLiteral("501234567"), QStringLiteral("+966501234567") } },
            false, AppColors::background());
    },
    [](QWidget* made, GalleryContext&) {
        // Calls the timer's end handler directly, so the expired state is there at once, without
        // waiting for a countdown.
        if (auto* code = screenIn<VerificationVC>(made))
            code->timerDidFinish(QStringLiteral("01:00"));
    } });

TAVRO_GALLERY({ "SelectVerificationMethodPopup",
    [](GalleryContext&) {
        return new VerificationVC(signupCode(), false, AppColors::background());
    },
    [](QWidget* made, GalleryContext&) {
        auto* code = screenIn<VerificationVC>(made);
        if (!code)
            return;
        // The delegate is set before the popup is presented, so a choice made in it can reach the
        // code screen from the start. As in UIKit, OverFullScreen leaves the presenting screen
        // visible beneath, so both are in the picture.
        auto* popup = new SelectVerificationMethodPopup;
        popup->delegate = code;
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        code->present(popup, false);
        // Selected after presenting, so the popup is shown with a choice already made.
        popup->selectRow(1);
    } });

TAVRO_GALLERY({ "ForgetPasswordVC",
    [](GalleryContext&) { return new ForgetPasswordVC(AppColors::main()); } });

TAVRO_GALLERY({ "ResetPasswordVC", [](GalleryContext&) {
                   // The phone number and code are passed in ready-made, because the screens that
                   // would collect them are not run for this entry.
                   return new ResetPasswordVC(VerifyOtpAndPasswordModel {
                       QString(), QStringLiteral("501234567"), QStringLiteral("1234") });
               } });

TAVRO_GALLERY({ "ChangePasswordVC", [](GalleryContext& gallery) {
                   // Signing in comes before the screen is made, so a constructor that reads the
                   // current user finds one. Her record needs no change here, hence no signInWith.
                   gallery.signIn(1, false);
                   return new ChangePasswordVC(
                       QStringLiteral("change_password_button"), AppColors::main());
               } });

TAVRO_GALLERY({ "VerifyUserVC", [](GalleryContext& gallery) {
                   // The record is changed before the screen exists, so anything it reads from
                   // AppUser while being built already says unverified.
                   signInWith(gallery, { { "Verified", false } });
                   return new VerifyUserVC(QStringLiteral("verifications"), AppColors::main());
               } });

TAVRO_GALLERY({ "ConfirmationCodePopupVC",
    [](GalleryContext& gallery) {
        // The popup belongs to the verification list, so that list is the screen made and the
        // popup is opened on it afterwards. The email is marked unverified to match the item whose
        // code is asked for.
        signInWith(gallery, { { "EmailVerified", false } });
        return new VerifyUserVC(QStringLiteral("verifications"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        if (auto* list = screenIn<VerifyUserVC>(made))
            list->presentCodePopup(VerifyUserItemType::email);
    } });

TAVRO_GALLERY({ "AccountVerificationView", [](GalleryContext& gallery) {
                   // Applies to the first box, made for the signed-in user. The second box takes
                   // its data from the record built below.
                   signInWith(gallery, { { "Verified", false } });
                   auto* page = new QWidget;
                   auto* layout = new QVBoxLayout(page);
                   layout->setContentsMargins(16, 16, 16, 16);
                   layout->addWidget(new AccountVerificationView(page));
                   // The same box refilled for a trip's captain.
                   auto* captain = new AccountVerificationView(page);
                   // Removes the cards the box was made with; otherwise the captain's cards would
                   // be added after them.
                   captain->clearCards();
                   // The record has no EmailVerified key, while Verified and
                   // IdentityNumberVerified are true, so the cards are not all given the same
                   // state.
                   const std::optional<VerificationRecord> record = VerificationRecord::fromJson(
                       QJsonObject { { "Email", "fahad@example.com" }, { "PhoneKey", "+966" },
                           { "PhoneNumber", "551234567" }, { "Verified", true },
                           { "IdentityNumberVerified", true } });
                   // Goes through allCases, so a new item type gets a card here without a change
                   // to this loop.
                   for (VerifyUserItemType type : VerifyUserItem::allCases()) {
                       auto* card = new VerificationMethodView(captain->billInfoStackView);
                       card->configure(type, record);
                       captain->stackLayout()->addWidget(card);
                   }
                   layout->addWidget(captain);
                   // The stretch takes the spare height, which keeps both boxes together at the
                   // top.
                   layout->addStretch(1);
                   return page;
               } });

TAVRO_GALLERY({ "UploadIdentityVC", [](GalleryContext& gallery) {
                   // Passes no changes, so the screen is shown with the sample user's identity
                   // fields as the server has them.
                   signInWith(gallery, {});
                   return new UploadIdentityVC(QStringLiteral("identity"), AppColors::main());
               } });

TAVRO_GALLERY({ "UploadIdentityVC_OnePhoto",
    [](GalleryContext& gallery) {
        signInWith(gallery, {});
        return new UploadIdentityVC(QStringLiteral("identity"), AppColors::main());
    },
    [](QWidget* made, GalleryContext&) {
        // Hands over a drawn image as if it had been picked, with an empty URL because no file
        // lies behind it. Only the front side is given, so the other photo is still to be chosen.
        if (auto* upload = screenIn<UploadIdentityVC>(made))
            upload->didSelect(
                samplePhoto(QColor(0x3D, 0xA0, 0xD8)), QUrl(), UploadImageType::front_identity);
    } });

TAVRO_GALLERY(
    { "UploadIdentityVC_InReview", [](GalleryContext& gallery) {
         // The two flags work as a pair: the photo is uploaded but the identity number is not yet
         // verified, which is the state this entry calls in review.
         signInWith(gallery,
             { { "IsIdentityCardPhotoUploaded", true }, { "IdentityNumberVerified", false } });
         return new UploadIdentityVC(QStringLiteral("identity"), AppColors::main());
     } });
