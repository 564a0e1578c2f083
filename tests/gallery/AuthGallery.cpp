// The account screens: login, sign-up, the code screen and its channel popup, the
// forgotten-password, reset and change-password screens.
#include "tests/gallery/Gallery.h"

#include "app/core/AppConstants.h"
#include "auth/ChangePasswordVC.h"
#include "auth/ForgetPasswordVC.h"
#include "auth/LoginVC.h"
#include "auth/ResetPasswordVC.h"
#include "auth/SelectVerificationMethodPopup.h"
#include "auth/SignUpViewController.h"
#include "auth/VerificationTextFieldsView.h"
#include "auth/VerificationVC.h"
#include "auth/VerificationVCPresenter.h"
#include "ui/AppColors.h"
#include "ui/CustomTextFieldView.h"
#include "ui/PhoneView.h"

#include <QLineEdit>

namespace {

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

} // namespace

TAVRO_GALLERY({ "LoginVC", [](GalleryContext&) { return new LoginVC(AppColors::background()); } });

TAVRO_GALLERY(
    { "LoginVC_Filled", [](GalleryContext&) { return new LoginVC(AppColors::background()); },
        [](QWidget* made, GalleryContext&) {
            auto* login = screenIn<LoginVC>(made);
            if (!login)
                return;
            login->phoneView->phoneTextField->setText(QStringLiteral("501234567"));
            login->passwordView->textField->setText(QStringLiteral("123456"));
        } });

TAVRO_GALLERY({ "SignUpViewController",
    [](GalleryContext&) { return new SignUpViewController(AppColors::main()); } });

TAVRO_GALLERY({ "SignUpViewController_CityPicker",
    [](GalleryContext&) { return new SignUpViewController(AppColors::main()); },
    [](QWidget* made, GalleryContext&) {
        if (auto* form = screenIn<SignUpViewController>(made))
            form->openCityPicker();
    } });

TAVRO_GALLERY({ "VerificationVC",
    [](GalleryContext&) { return new VerificationVC(signupCode(), true, AppColors::background()); },
    [](QWidget* made, GalleryContext&) {
        auto* code = screenIn<VerificationVC>(made);
        if (!code)
            return;
        VerificationTextFieldsView* digits = code->verficationView;
        digits->textFieldShouldChangeCharacters(digits->textField1, QStringLiteral("1"));
        digits->textFieldShouldChangeCharacters(digits->textField2, QStringLiteral("2"));
        code->updateTimer(QStringLiteral("00:42"));
    } });

TAVRO_GALLERY({ "VerificationVC_Expired",
    [](GalleryContext&) {
        return new VerificationVC(
            VerificationType { VerificationType::forgetPassword {
                QStringLiteral("501234567"), QStringLiteral("+966501234567") } },
            false, AppColors::background());
    },
    [](QWidget* made, GalleryContext&) {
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
        auto* popup = new SelectVerificationMethodPopup;
        popup->delegate = code;
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        code->present(popup, false);
        popup->selectRow(1);
    } });

TAVRO_GALLERY({ "ForgetPasswordVC",
    [](GalleryContext&) { return new ForgetPasswordVC(AppColors::main()); } });

TAVRO_GALLERY({ "ResetPasswordVC", [](GalleryContext&) {
                   return new ResetPasswordVC(VerifyOtpAndPasswordModel {
                       QString(), QStringLiteral("501234567"), QStringLiteral("1234") });
               } });

TAVRO_GALLERY({ "ChangePasswordVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, false);
                   return new ChangePasswordVC(
                       QStringLiteral("change_password_button"), AppColors::main());
               } });
