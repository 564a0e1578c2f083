#include "platform/CheckoutProvider.h"

#include "platform/CheckoutProviderDelegate.h"
#include "platform/CheckoutScreens.h"

CheckoutProvider::CheckoutProvider(PaymentProvider* provider, const QString& checkoutId,
    const CheckoutSettings& settings, std::unique_ptr<CheckoutScreens> screens, QObject* parent)
    : QObject(parent)
    , provider(provider)
    , id(checkoutId)
    , checkoutSettings(settings)
    , screens(std::move(screens))
{
}

CheckoutProvider::~CheckoutProvider() = default;

void CheckoutProvider::presentCheckoutForSubmittingTransaction(
    Completion onCompletion, std::function<void()> onCancel)
{
    completion = std::move(onCompletion);
    cancelHandler = std::move(onCancel);
    if (screens)
        screens->showCardSheet(this);
}

void CheckoutProvider::dismissCheckout(bool animated, std::function<void()> done)
{
    if (screens) {
        screens->dismissAll(animated, std::move(done));
        return;
    }
    if (done)
        done();
}

void CheckoutProvider::pay(const QString& brand, const CardDetails& card)
{
    if (submitting)
        return;
    CheckoutTransaction transaction;
    transaction.checkoutId = id;
    bool abort = false;
    if (delegate)
        delegate->checkoutProviderContinueSubmitting(transaction, abort);
    if (abort)
        return;
    if (!provider) {
        finish(std::nullopt, QStringLiteral("The payment service is not available."));
        return;
    }
    submitting = true;
    if (screens)
        screens->setSubmitting(true);
    QPointer<CheckoutProvider> self(this);
    provider->submitCard(transaction.checkoutId, brand, card, checkoutSettings.shopperResultURL,
        this, [self](const std::optional<CheckoutTransaction>& result, const QString& error) {
            if (!self)
                return;
            self->submitting = false;
            if (self->screens)
                self->screens->setSubmitting(false);
            if (result && result->type == CheckoutTransaction::Type::asynchronous)
                self->askForConfirmation(*result);
            self->finish(result, error);
        });
}

void CheckoutProvider::askForConfirmation(const CheckoutTransaction& transaction)
{
    if (!screens)
        return;
    QObject* host = delegate ? delegate->threeDSChallengeRequired() : nullptr;
    QPointer<CheckoutProvider> self(this);
    const QString checkout = transaction.checkoutId;
    screens->showChallenge(host, [self, checkout](bool approve) {
        if (!self || !self->provider)
            return;
        self->provider->answerChallenge(
            checkout, approve, self, [self](bool, const QString& redirect, const QString&) {
                // The outcome comes back as the return link, as from the issuer's page.
                if (self && self->screens && !redirect.isEmpty())
                    self->screens->openLink(redirect);
            });
    });
}

void CheckoutProvider::cancel()
{
    if (cancelHandler)
        cancelHandler();
}

void CheckoutProvider::finish(
    const std::optional<CheckoutTransaction>& transaction, const QString& error)
{
    if (completion)
        completion(transaction, error);
}
