/*
 * Sends the contact form and, once the request succeeds, logs an analytics event and tells the
 * screen. A failure logs nothing and shows the message that came with it.
 */
#include "profile/core/ContactusPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/Localization.h"
#include "auth/core/AppUser.h"
#include "net/EnvelopeResult.h"
#include "net/UserRoutes.h"
#include "profile/core/ContactusPresenterDelegate.h"

ContactusPresenter::ContactusPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

ContactusPresenterDelegate* ContactusPresenter::liveDelegate() const
{
    return delegate.get();
}

QVariantMap ContactusPresenter::analyticsProperties(const ContactUsValidation& form)
{
    const std::optional<UserModel>& user = AppUser::shared().userData();
    QVariantMap properties;
    // Adds a value only if it differs from the stored one. An unchanged e-mail is left out, while
    // one that is now unset is logged as an empty string; with no stored user, each value that is
    // set counts as changed.
    const auto addChanged = [&](const char* key, const std::optional<QString>& value,
                                const std::optional<QString>& stored) {
        if (value != stored)
            properties.insert(QString::fromLatin1(key), value.value_or(QString()));
    };
    addChanged("ContactUsEmail", form.email, user ? user->email : std::nullopt);
    addChanged("ContactUsName", form.fullName, user ? user->name : std::nullopt);
    addChanged("ContactUsPhoneKey", form.phoneKey, user ? user->phoneKey : std::nullopt);
    addChanged("ContactUsPhoneNumber", form.phoneNumber, user ? user->phoneNumber : std::nullopt);
    properties.insert(QStringLiteral("Message"), form.message);
    return properties;
}

void ContactusPresenter::sendMessage(const QVariantMap& parameters, const ContactUsValidation& form)
{
    // Worked out before the request and copied into the reply handler, since the form reference
    // may no longer be valid when the reply arrives.
    const QVariantMap properties = analyticsProperties(form);
    delegate.feedback().showLoader();
    requestResult<qint64>(
        UserRoutes::contactUs(parameters), this,
        [this, properties](const AnyModel&) {
            delegate.feedback().dismissLoader();
            AnalyticsManager::trackWithUser(AnalyticsEvent::feedbackSubmitted, properties, true);
            if (ContactusPresenterDelegate* d = liveDelegate())
                d->didSendMessage();
        },
        [this](ErrorType, const std::optional<QString>& message) {
            delegate.feedback().dismissLoader();
            // The message is used as a localization key; without one the error is shown with empty
            // text.
            delegate.feedback().showErrorWithMessage(message ? L(*message) : QString());
        });
}
