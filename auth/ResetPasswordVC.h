/*
 * Declares the screen that takes the new password and hears from its presenter when the reset has
 * succeeded.
 */
#pragma once

#include "app/ViewControllerWithTransparentNav.h"
#include "auth/core/ResetPasswordPresenterDelegate.h"
#include "auth/core/VerifyOtpAndPasswordModel.h"

#include <QPointer>

class CustomButton;
class CustomTextFieldView;
class QLabel;
class ResetPasswordPresenter;

// The last step of a password reset: the new password, twice.
class ResetPasswordVC : public ViewControllerWithTransparentNav,
                        public ResetPasswordPresenterDelegate {
    Q_OBJECT
public:
    explicit ResetPasswordVC(const VerifyOtpAndPasswordModel& model);

    // The widgets and the presenter are null until viewDidLoad has run, so changePassword must not
    // be called earlier.
    QPointer<QLabel> forgetPasswordLabel;
    QPointer<QLabel> forgetPasswordDescLabel;
    QPointer<CustomTextFieldView> newPasswordView;
    QPointer<CustomTextFieldView> confirmPasswordView;
    QPointer<CustomButton> sendButton;
    QPointer<QLabel> newPasswordLabel;
    QPointer<QLabel> confirmPasswordLabel;
    QPointer<ResetPasswordPresenter> presenter;
    // Const, as it is only the starting point for the presenter's own record.
    const VerifyOtpAndPasswordModel model;

    void changePassword();

    void passwordReset() override;

protected:
    void viewDidLoad() override;
};
