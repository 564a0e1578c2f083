/*
 * Checks the password form in a fixed order (old, new and confirmation filled in, then length,
 * then equality) and shows only the first failure. A form that passes raises the loader and is
 * sent as a ChangePasswordModel body. The reply lowers the loader before the screen is told or the
 * error appears.
 */
#include "auth/core/ChangePasswordPresenter.h"

#include "app/core/Localization.h"
#include "auth/core/ChangePasswordModel.h"
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "auth/core/UserModel.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"

ChangePasswordPresenter::ChangePasswordPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

void ChangePasswordPresenter::changePassword(
    const QString& newPassword, const QString& confirmPassword, const QString& oldPassword)
{
    const auto fail = [this](const MyValidationError& error) {
        delegate.feedback().showErrorWithMessage(error.message());
    };
    if (const auto e
        = validateRequiredField(oldPassword, L(QStringLiteral("change_old_password_header"))))
        return fail(*e);
    if (const auto e
        = validateRequiredField(newPassword, L(QStringLiteral("change_new_password_header"))))
        return fail(*e);
    if (const auto e = validateRequiredField(
            confirmPassword, L(QStringLiteral("change_confirm_new_password_header"))))
        return fail(*e);
    // Length is judged on the trimmed text, so " abc12" counts 5 characters and fails, while the
    // equality check and the request use the text as typed.
    if (!MyValidation::isLongEnough(newPassword) || !MyValidation::isLongEnough(confirmPassword))
        return fail(MyValidationError::customError(QStringLiteral("password_length_error")));
    if (newPassword != confirmPassword)
        return fail(MyValidationError::customError(QStringLiteral("password_not_equal_error")));

    delegate.feedback().showLoader();
    const Parameters body
        = ChangePasswordModel { newPassword, oldPassword }.toJson().toVariantMap();
    // The reply's record is not used: the stored user stays as it is.
    requestModel<UserModel>(
        UserRoutes::changePassword(body), this,
        [this](const AnyModel&) {
            // The screen may be gone by the time the reply arrives, so it is looked up here
            // instead of being kept from the call.
            if (ChangePasswordPresenterDelegate* screen = delegate.get()) {
                delegate.feedback().dismissLoader();
                screen->passwordChanged();
            }
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
