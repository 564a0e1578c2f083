/*
 * Completes a password reset with the record the constructor received: the two entries are
 * checked, the accepted password is put into that record, and the whole is sent. The password sits
 * in the record only from the end of the checks until the request is handed over. BoolReply then
 * leads either to passwordReset or to an error text.
 */
#include "auth/core/ResetPasswordPresenter.h"

#include "app/core/Localization.h"
#include "auth/core/BoolReply.h"
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "net/AuthenticationRoutes.h"
#include "net/ReplyHandling.h"

ResetPasswordPresenter::ResetPasswordPresenter(QObject* screen, VerifyOtpAndPasswordModel model)
    : QObject(screen)
    , delegate(screen)
    , record(std::move(model))
{
}

void ResetPasswordPresenter::resetPassword(
    const std::optional<QString>& newPassword, const std::optional<QString>& confirmPassword)
{
    const auto fail = [this](const MyValidationError& error) {
        delegate.feedback().showErrorWithMessage(error.message());
    };
    if (const auto e
        = validateRequiredField(newPassword, L(QStringLiteral("new_password_placeholder"))))
        return fail(*e);
    if (const auto e
        = validateRequiredField(confirmPassword, L(QStringLiteral("confirm_password_placeholder"))))
        return fail(*e);
    const auto shortError = MyValidationError::customError(QStringLiteral("password_length_error"));
    // The optionals can be dereferenced from here on, because the checks above have already
    // returned for absent ones.
    if (!MyValidation::isLongEnough(*newPassword) || !MyValidation::isLongEnough(*confirmPassword))
        return fail(shortError);
    if (*newPassword != *confirmPassword)
        return fail(MyValidationError::customError(QStringLiteral("password_not_equal_error")));

    // Only this field changes between attempts, so a retry sends the same phone and code.
    record.newPassword = *newPassword;
    delegate.feedback().showLoader();
    // The body is a copy taken now, so clearing the record after the send does not empty the
    // request.
    const Parameters body = record.toJson().toVariantMap();
    ReplyHandling::send(AuthenticationRoutes::verifyOtpAndResetPassword(body).makeRequest(), this,
        [this](const HttpResponse& reply) {
            BoolReply::handle(
                reply,
                [this] {
                    if (ResetPasswordPresenterDelegate* screen = delegate.get()) {
                        delegate.feedback().dismissLoader();
                        screen->passwordReset();
                    }
                },
                [this](const QString& message) {
                    delegate.feedback().dismissLoader();
                    delegate.feedback().showErrorWithMessage(message);
                });
        });
    // The password goes with the request only.
    record.newPassword.clear();
}
