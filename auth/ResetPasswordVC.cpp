/*
 * Shows the form for a new password and its confirmation, and leaves the checks and the request to
 * a presenter. viewDidLoad builds the form, then creates the presenter from the model given to the
 * constructor, then connects the button. A tap goes through changePassword to the presenter, which
 * calls passwordReset on success.
 */
#include "auth/ResetPasswordVC.h"

#include "app/BaseScreenActions.h"
#include "auth/AuthViews.h"
#include "auth/core/ResetPasswordPresenter.h"
#include "platform/uikit/NavigationController.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ResetPasswordVC::ResetPasswordVC(const VerifyOtpAndPasswordModel& model)
    : ViewControllerWithTransparentNav(AppColors::background())
    , model(model)
{
}

void ResetPasswordVC::viewDidLoad()
{
    ViewControllerWithTransparentNav::viewDidLoad();
    QWidget* root = view();
    QVBoxLayout* column = AuthViews::formColumn(root, QStringLiteral("resetPasswordScroll"));
    // The title, subtitle and field headers are created without text here and filled in after the
    // layout is built.
    forgetPasswordLabel = AuthViews::titleLabel(QStringLiteral("forgetPasswordLabel"), root);
    forgetPasswordDescLabel
        = AuthViews::subtitleLabel(QStringLiteral("forgetPasswordDescLabel"), root);
    newPasswordLabel = AuthViews::fieldHeader(QStringLiteral("newPasswordLabel"), root);
    newPasswordView = AuthViews::passwordField(
        QStringLiteral("newPasswordView"), L(QStringLiteral("new_password_placeholder")), root);
    confirmPasswordLabel = AuthViews::fieldHeader(QStringLiteral("confirmPasswordLabel"), root);
    confirmPasswordView = AuthViews::passwordField(QStringLiteral("confirmPasswordView"),
        L(QStringLiteral("confirm_password_placeholder")), root);
    sendButton = AuthViews::mainButton(
        QStringLiteral("sendButton"), L(QStringLiteral("change_password_button")), root);
    // Below the transparent navigation bar and its dismiss button.
    column->addSpacing(56);
    column->addWidget(forgetPasswordLabel);
    column->addWidget(forgetPasswordDescLabel);
    column->addSpacing(16);
    column->addWidget(newPasswordLabel);
    column->addWidget(newPasswordView);
    column->addWidget(confirmPasswordLabel);
    column->addWidget(confirmPasswordView);
    column->addSpacing(24);
    column->addWidget(sendButton);
    column->addStretch(1);

    forgetPasswordLabel->setText(L(QStringLiteral("reset_password_title")));
    forgetPasswordDescLabel->setText(L(QStringLiteral("reset_password_desc")));
    newPasswordLabel->setText(L(QStringLiteral("new_password_header")));
    confirmPasswordLabel->setText(L(QStringLiteral("confirm_password_header")));

    // The presenter takes the model by value and writes the new password into its own record, so
    // the model held by this screen stays as it was passed in.
    presenter = new ResetPasswordPresenter(this, model);
    BaseScreenActions::addDismissBarButton(this);
    connect(sendButton, &QPushButton::clicked, this, &ResetPasswordVC::changePassword);
}

void ResetPasswordVC::changePassword()
{
    // Both texts arrive as optionals that hold a value; an empty field is an empty string, which
    // the presenter's required-field checks have to deal with.
    presenter->resetPassword(
        newPasswordView->textField->text(), confirmPasswordView->textField->text());
}

// Called once the loader has been dismissed. Popping to the root removes all the reset screens
// above it in one step; without a navigation controller nothing happens.
void ResetPasswordVC::passwordReset()
{
    if (NavigationController* navigation = navigationController())
        navigation->popToRootViewController(true);
}
