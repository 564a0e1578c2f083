/*
 * Runs the countdown and turns typed digits into either a server check or a step to the reset
 * screen, depending on which alternative the type holds. The clock's tick re-arms itself and
 * counts down until zero, when it stops and refills the counter for the next round. Replies arrive
 * later, so the callbacks ask the delegate for the screen again and test it before calling it.
 */
#include "auth/VerificationVCPresenter.h"

#include "app/Helper.h"
#include "app/ThemeManager.h"
#include "app/core/AnalyticsManager.h"
#include "auth/core/AppUser.h"
#include "auth/core/VerificationResponseModel.h"
#include "net/AuthenticationRoutes.h"
#include "net/ReplyHandling.h"
#include "ui/Localization.h"

VerificationVCPresenter::VerificationVCPresenter(
    QObject* screen, std::optional<VerificationType> type)
    : QObject(screen)
    , delegate(screen)
    , type(std::move(type))
{
}

void VerificationVCPresenter::startTimer()
{
    // Cancelling first keeps a single tick pending. The seconds are left alone, so a start in
    // mid-countdown goes on from the current value.
    timer.cancel();
    timer = Clock::shared().schedule(1000, this, [this] {
        timer = {};
        // Re-arming must come before counting: at zero countdownTick() calls stopTimer(), which
        // then cancels the tick just scheduled. The other way round, the timer would run on after
        // the end.
        startTimer(); // repeating: the next tick is due a second after this one
        countdownTick();
    });
}

void VerificationVCPresenter::stopTimer()
{
    timer.cancel();
    timer = {};
}

void VerificationVCPresenter::countdownTick()
{
    seconds -= 1;
    VerificationVCPresenterDelegate* screen = delegate.get();
    // A double holds whole numbers of this size exactly, so counting down from 60 by 1 hits 0
    // precisely. The first tick gives 59, the sixtieth gives 0.
    if (seconds != 0) {
        if (screen)
            screen->updateTimer(ThemeManager::formatMinutesSeconds(seconds));
        return;
    }
    stopTimer();
    // Refilled before the callback, so the screen is handed the full 60 seconds and the next
    // startTimer() begins from there.
    seconds = startSeconds;
    if (screen)
        screen->timerDidFinish(ThemeManager::formatMinutesSeconds(seconds));
}

void VerificationVCPresenter::verify(const QStringList& digits)
{
    VerificationVCPresenterDelegate* screen = delegate.get();
    if (digits.isEmpty()) {
        if (screen)
            delegate.feedback().showErrorWithMessage(L(QStringLiteral("verfication_code_empty")));
        return;
    }
    // The digits "1", "2", "3", "4" become "1234"; leading zeros survive because the code stays
    // text.
    const QString code = digits.join(QString());
    // The forgotten-password flow sends nothing here: the code travels unchecked with the phone
    // number to the reset screen.
    if (const auto* reset
        = type ? std::get_if<VerificationType::forgetPassword>(&type->value) : nullptr) {
        if (screen)
            screen->openResetPassword(VerifyOtpAndPasswordModel { QString(), reset->phone, code });
        return;
    }
    const auto* check = type ? std::get_if<VerificationType::verify>(&type->value) : nullptr;
    if (!check)
        return;
    if (screen)
        delegate.feedback().showLoader();
    requestModel<UserModel>(
        AuthenticationRoutes::verify(check->params.phoneNumber, code), this,
        [this](const AnyModel& model) {
            // Dismissed before the model is tested, so a reply that holds no user does not leave
            // the loader up.
            delegate.feedback().dismissLoader();
            const std::optional<UserModel> user = model.as<UserModel>();
            if (!user)
                return;
            // Storing the user comes first: it saves a token carried by the reply and sets the
            // login flag, so the later steps run with the new user in place.
            AppUser::shared().setUserData(user);
            AnalyticsManager::track(AnalyticsEvent::userVerified,
                AnalyticsManager::eventProperties(user->toDictionary()));
            Helper::registerDeviceToken();
            if (VerificationVCPresenterDelegate* screen = delegate.get())
                screen->openHome();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

void VerificationVCPresenter::resendCode(std::optional<VerificationMethodType> channel)
{
    if (!type)
        return;
    std::optional<AuthenticationRoutes> route;
    if (const auto* check = std::get_if<VerificationType::verify>(&type->value)) {
        // An omitted channel compares unequal to whatsApp, so the flag is false by default. The
        // forgotten-password route below takes no channel at all.
        route = AuthenticationRoutes::ResendPhoneVerification(
            { { QStringLiteral("phone"), check->params.phoneNumber } },
            channel == VerificationMethodType::whatsApp);
    } else if (const auto* reset = std::get_if<VerificationType::forgetPassword>(&type->value)) {
        route = AuthenticationRoutes::forgetPassword(reset->phone);
    }
    if (!route)
        return;
    delegate.feedback().showLoader();
    // The reply's code is decoded only to accept the reply; it is never kept.
    requestModel<VerificationResponseModel>(
        *route, this,
        [this](const AnyModel&) {
            VerificationVCPresenterDelegate* screen = delegate.get();
            if (screen)
                delegate.feedback().dismissLoader();
            // The countdown restarts only once the server has accepted the request; a failed
            // resend leaves the timer as it was.
            startTimer();
            if (screen)
                screen->codeResent();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
