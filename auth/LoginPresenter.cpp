/*
 * Checks the login form, sends the request and turns the reply into the next step for the screen.
 * Typed and saved credentials meet in send(), whose reply goes to handleLoginResponse() or
 * handleLoginError(). A usable account becomes the shared AppUser and opens home, an unverified
 * phone leads to verification, and other failures are shown as messages.
 */
#include "auth/LoginPresenter.h"

#include "app/Helper.h"
#include "app/core/AnalyticsManager.h"
#include "auth/core/AppUser.h"
#include "auth/core/BiometricAuthManager.h"
#include "auth/core/FieldValidation.h"
#include "auth/core/MyValidation.h"
#include "net/AuthenticationRoutes.h"
#include "net/KeychainService.h"
#include "net/ReplyHandling.h"
#include "ui/Localization.h"

// The screen is both the Qt parent, which deletes this presenter with itself, and the delegate
// that receives the results.
LoginPresenter::LoginPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

void LoginPresenter::showError(const QString& message) const
{
    delegate.feedback().showErrorWithMessage(message);
}

// The checks stop at the first failure, so one message is shown at a time: phone missing, phone
// invalid, then password missing. No request is sent until all of them pass.
void LoginPresenter::login(const QString& regionCode, const std::optional<QString>& phoneKey,
    const std::optional<QString>& phoneText, const std::optional<QString>& passwordText)
{
    const QString phoneField = QStringLiteral("phone_placeholder");
    if (const auto empty = validateRequiredField(phoneText, phoneField))
        return showError(empty->message());
    const MyValidation::PhoneResult phone
        = MyValidation::validatePhoneNumber(regionCode, phoneText, phoneField);
    if (phone.error)
        return showError(phone.error->message());
    if (const auto empty = validateRequiredField(passwordText, QStringLiteral("password_title")))
        return showError(empty->message());
    // The password can be dereferenced because the check above has returned when it was missing.
    // The national number found by the validation is sent, not the text as typed.
    send(phone.nationalNumber, *passwordText, phoneKey);
}

// Sends the pair without validation, so userName must already be a national number, which is the
// form handleLoginResponse() saves. If either value is missing, nothing happens.
void LoginPresenter::loginWithSavedCredentials(
    const std::optional<QString>& userName, const std::optional<QString>& password)
{
    if (!userName || !password)
        return;
    send(*userName, *password, std::nullopt);
}

void LoginPresenter::send(
    const QString& nationalNumber, const QString& password, const std::optional<QString>& phoneKey)
{
    delegate.feedback().showLoader();
    // The password lives in these callbacks only until the reply is handled.
    requestModel<UserModel>(
        AuthenticationRoutes::Login(nationalNumber, password), this,
        [this, nationalNumber, password](const AnyModel& model) {
            handleLoginResponse(model.as<UserModel>(), nationalNumber, password);
        },
        [this, nationalNumber, phoneKey](
            const CustomAPIError& error) { handleLoginError(error, nationalNumber, phoneKey); });
}

void LoginPresenter::handleLoginResponse(
    const std::optional<UserModel>& user, const QString& nationalNumber, const QString& password)
{
    delegate.feedback().dismissLoader();
    if (!user)
        return;
    if (BiometricAuthManager::canUseBiometrics() && BiometricAuthManager::isSwitchOn())
        KeychainService::saveBiometricCredentials(nationalNumber, password);
    if (user->isDeleted == true)
        return showError(L(QStringLiteral("Account_Is_Deleted")));
    // Anything other than an explicit true is refused, and AppUser is left untouched.
    if (user->enabled != true)
        return showError(L(QStringLiteral("Your account is disabled from the admin")));

    // The user is stored before openHome(), so the home screen can already read it from AppUser.
    AppUser::shared().setUserData(user);
    Helper::registerDeviceToken();
    if (LoginVCPresenterDelegate* screen = delegate.get())
        screen->openHome();
    AnalyticsManager::track(
        AnalyticsEvent::userLoggedIn, AnalyticsManager::eventProperties(user->toDictionary()));
}

void LoginPresenter::handleLoginError(const CustomAPIError& error, const QString& nationalNumber,
    const std::optional<QString>& phoneKey)
{
    LoginVCPresenterDelegate* screen = delegate.get();
    if (screen)
        delegate.feedback().dismissLoader();
    // An unverified phone is a step to complete, not an error to show. With key +966 and number
    // 512345678, the model holds the two parts separately and the display text is "+966
    // 512345678".
    if (error == CustomAPIError::phoneNotVerified) {
        if (!screen)
            return;
        const QString key = phoneKey.value_or(QString());
        screen->openVerification(VerificationType { VerificationType::verify {
            SendVCodeModel { nationalNumber, key }, key + QLatin1Char(' ') + nationalNumber } });
        return;
    }
    showError(error.message());
}
