/*
 * Checks the two password entries, sends the reset request and reports the outcome to the screen.
 * The checks run in a fixed order and stop at the first failure, before the loader is shown. Both
 * reply paths dismiss the loader before they do anything else.
 */
#include "auth/ResetPasswordPresenter.h"

#include "auth/core/BoolReply.h"
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "net/AuthenticationRoutes.h"
#include "net/ReplyHandling.h"
#include "ui/Localization.h"

// The screen is also the QObject parent, so it deletes the presenter when it is destroyed.
ResetPasswordPresenter::ResetPasswordPresenter(QObject* screen, VerifyOtpAndPasswordModel model)
    : QObject(screen)
    , delegate(screen)
    , record(std::move(model))
{
}

void ResetPasswordPresenter::resetPassword(
    const std::optional<QString>& newPassword, const std::optional<QString>& confirmPassword)
{
    ResetPasswordPresenterDelegate* screen = delegate.get();
    const auto fail = [screen](const MyValidationError& error) {
        if (screen)
            screen->showErrorWithMessage(error.message());
    };
    if (const auto e
        = validateRequiredField(newPassword, L(QStringLiteral("new_password_placeholder"))))
        return fail(*e);
    if (const auto e
        = validateRequiredField(confirmPassword, L(QStringLiteral("confirm_password_placeholder"))))
        return fail(*e);
    const auto shortError = MyValidationError::customError(QStringLiteral("password_length_error"));
    // Length is tested before equality: two entries that are both too short and also different get
    // the length error, not the mismatch error.
    if (!MyValidation::isLongEnough(*newPassword) || !MyValidation::isLongEnough(*confirmPassword))
        return fail(shortError);
    if (*newPassword != *confirmPassword)
        return fail(MyValidationError::customError(QStringLiteral("password_not_equal_error")));

    record.newPassword = *newPassword;
    if (screen)
        screen->showLoader();
    // Taken after the password is stored and before it is cleared below; the body is a separate
    // copy, so the clearing does not affect the request.
    const Parameters body = record.toJson().toVariantMap();
    ReplyHandling::send(AuthenticationRoutes::verifyOtpAndResetPassword(body).makeRequest(), this,
        [this](const HttpResponse& reply) {
            BoolReply::handle(
                reply,
                [this] {
                    // The delegate is asked again, because the screen may have gone while the
                    // request was under way.
                    if (ResetPasswordPresenterDelegate* screen = delegate.get()) {
                        screen->dismissLoader();
                        screen->passwordReset();
                    }
                },
                [this](const QString& message) {
                    if (ResetPasswordPresenterDelegate* screen = delegate.get()) {
                        screen->dismissLoader();
                        screen->showErrorWithMessage(message);
                    }
                });
        });
    // The password goes with the request only.
    record.newPassword.clear();
}
