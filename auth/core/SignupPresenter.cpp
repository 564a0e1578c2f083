/*
 * Drives sign-up for a weakly held screen: it loads the city list and sends the registration. Both
 * requests show the loader first and take it down in their callbacks. Cities then go to the shared
 * AppConstants and the form, while a new user goes to analytics and on to the code screen.
 * Failures of either request end in handleRequestError.
 */
#include "auth/core/SignupPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/AppConstants.h"
#include "auth/core/UserModel.h"
#include "net/AuthenticationRoutes.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"

SignupPresenter::SignupPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
    // With cities already in AppConstants nothing is requested, and setCities is not called from
    // here.
    if (!AppConstants::shared().cities)
        fetchCities();
}

void SignupPresenter::fetchCities()
{
    delegate.feedback().showLoader();
    requestModel<QList<CityModel>>(
        MetaDataRoutes::GetCities(), this,
        [this](const AnyModel& model) {
            SignupPresenterDelegate* screen = delegate.get();
            if (screen)
                delegate.feedback().dismissLoader();
            const std::optional<QList<CityModel>> cities = model.as<QList<CityModel>>();
            if (!cities)
                return;
            // Stored before the screen check, so the list is kept even when the form has closed in
            // the meantime.
            AppConstants::shared().cities = *cities;
            if (screen)
                screen->setCities(*cities);
        },
        [this](const CustomAPIError& error) { handleRequestError(error); });
}

void SignupPresenter::register_(const Parameters& params)
{
    const QString phoneKey = params.value(QStringLiteral("PhoneKey")).toString();
    const QString phoneNumber = params.value(QStringLiteral("PhoneNumber")).toString();
    // Built from the submitted values, not from the reply. SendVCodeModel takes the number first,
    // the shown text the key first: "+966" and "501234567" give "+966 501234567".
    const VerificationType type { VerificationType::verify {
        SendVCodeModel { phoneNumber, phoneKey }, phoneKey + QLatin1Char(' ') + phoneNumber } };
    delegate.feedback().showLoader();
    requestModel<UserModel>(
        AuthenticationRoutes::register_(params), this,
        [this, type](const AnyModel& model) {
            SignupPresenterDelegate* screen = delegate.get();
            if (screen)
                delegate.feedback().dismissLoader();
            const std::optional<UserModel> user = model.as<UserModel>();
            if (!user)
                return;
            // Tracked whether or not the screen still exists; only the step to the code screen
            // needs it.
            AnalyticsManager::track(AnalyticsEvent::userRegistered,
                AnalyticsManager::eventProperties(user->toDictionary()));
            if (screen)
                screen->openVerification(type);
        },
        [this](const CustomAPIError& error) { handleRequestError(error); });
}

void SignupPresenter::showValidationError(const MyValidationError& error)
{
    delegate.feedback().showErrorWithMessage(error.message());
}

void SignupPresenter::handleRequestError(const CustomAPIError& error)
{
    // The request put the loader up, so it comes down before the message appears.
    delegate.feedback().dismissLoader();
    delegate.feedback().showErrorWithMessage(error.message());
}
