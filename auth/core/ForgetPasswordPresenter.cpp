/*
 * Turns the typed phone into a national number and asks for a reset code for it. Input errors end
 * the call before anything is sent. After that BoolReply decides between success, which hands the
 * screen the verification type, and a failure text to show.
 */
#include "auth/core/ForgetPasswordPresenter.h"

#include "auth/core/BoolReply.h"
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "net/AuthenticationRoutes.h"
#include "net/ReplyHandling.h"

ForgetPasswordPresenter::ForgetPasswordPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

void ForgetPasswordPresenter::sendResetCode(
    const QString& regionCode, const std::optional<QString>& phoneText)
{
    ForgetPasswordPresenterDelegate* screen = delegate.get();
    const QString phoneField = QStringLiteral("phone_placeholder");
    if (const auto empty = validateRequiredField(phoneText, phoneField)) {
        if (screen)
            delegate.feedback().showErrorWithMessage(empty->message());
        return;
    }
    const MyValidation::PhoneResult phone
        = MyValidation::validatePhoneNumber(regionCode, phoneText, phoneField);
    if (phone.error) {
        if (screen)
            delegate.feedback().showErrorWithMessage(phone.error->message());
        return;
    }
    if (screen)
        delegate.feedback().showLoader();
    // Built before sending and captured by value, so the code screen gets the number that was
    // submitted even if the field has changed since.
    const VerificationType type { VerificationType::forgetPassword {
        phone.nationalNumber, phone.e164 } };
    ReplyHandling::send(AuthenticationRoutes::forgetPassword(phone.nationalNumber).makeRequest(),
        this, [this, type](const HttpResponse& reply) {
            BoolReply::handle(
                reply,
                [this, type] {
                    // The pointer from the start of the call is not captured; the screen is looked
                    // up afresh because it may have closed meanwhile.
                    if (ForgetPasswordPresenterDelegate* screen = delegate.get()) {
                        delegate.feedback().dismissLoader();
                        screen->didSendResetCode(type);
                    }
                },
                [this](const QString& message) {
                    delegate.feedback().dismissLoader();
                    delegate.feedback().showErrorWithMessage(message);
                });
        });
}
