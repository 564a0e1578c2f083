/*
 * Declares a screen that is also its presenter's delegate: changePassword() hands the typed texts
 * over and passwordChanged() is the answer on success. The QPointer members are null until
 * viewDidLoad() creates their objects, and become null again when those are deleted, so
 * changePassword() must not run earlier.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "auth/core/ChangePasswordPresenterDelegate.h"

#include <QPointer>

class ChangePasswordPresenter;
class CustomButton;
class CustomTextFieldView;
class QLabel;

// The signed-in user's password change: current password, new password twice.
class ChangePasswordVC : public ViewControllerWithTitle, public ChangePasswordPresenterDelegate {
    Q_OBJECT
public:
    ChangePasswordVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QLabel> newPasswordLabel;
    QPointer<CustomTextFieldView> newPasswordView;
    QPointer<QLabel> confirmPasswordLabel;
    QPointer<CustomTextFieldView> confirmPasswordView;
    QPointer<QLabel> oldPasswordLabel;
    QPointer<CustomTextFieldView> oldPasswordView;
    QPointer<CustomButton> sendButton;
    QPointer<ChangePasswordPresenter> presenter;

    void changePassword();

    void passwordChanged() override;

protected:
    void viewDidLoad() override;
};
