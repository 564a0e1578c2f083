/*
 * Runs a card checkout between the app, the screens and the payment provider.
 * presentCheckoutForSubmittingTransaction() stores the callbacks and opens the sheet; the sheet
 * calls pay() or payWithStoredCard(), which pass startSubmitting() and hand the provider the
 * callback from submitted(). That callback unlocks the sheet, asks for the issuer's confirmation
 * when the transaction is asynchronous, and reports through finish(). Replies may come after this
 * object is gone, so the callbacks hold it in a QPointer.
 */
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

// Defined here, where CheckoutScreens is complete, because the unique_ptr needs the full type to
// delete it.
CheckoutProvider::~CheckoutProvider() = default;

void CheckoutProvider::presentCheckoutForSubmittingTransaction(
    Completion onCompletion, std::function<void()> onCancel)
{
    completion = std::move(onCompletion);
    cancelHandler = std::move(onCancel);
    // With never, or with no provider left, no stored cards are asked for and the sheet opens at
    // once.
    if (checkoutSettings.storePaymentDetails == CheckoutSettings::StorePaymentDetails::never
        || !provider) {
        showSheet();
        return;
    }
    // The sheet opens with the cards the gateway kept, or without when it cannot say.
    QPointer<CheckoutProvider> self(this);
    provider->storedCards(id, this, [self](const QList<StoredCard>& kept) {
        if (!self)
            return;
        self->cards = kept;
        self->showSheet();
    });
}

void CheckoutProvider::showSheet()
{
    if (screens)
        screens->showCardSheet(this);
}

void CheckoutProvider::dismissCheckout(bool animated, std::function<void()> done)
{
    if (screens) {
        screens->dismissAll(animated, std::move(done));
        return;
    }
    // Without screens done still runs, so a caller waiting for the dismissal can go on.
    if (done)
        done();
}

// Gate for both payment paths. A payment already under way or an abort by the delegate returns
// false without calling completion, while a missing provider reports an error through finish().
// After true, the callers use provider without checking it again.
bool CheckoutProvider::startSubmitting()
{
    if (submitting)
        return false;
    CheckoutTransaction transaction;
    transaction.checkoutId = id;
    bool abort = false;
    if (delegate)
        delegate->checkoutProviderContinueSubmitting(transaction, abort);
    if (abort)
        return false;
    if (!provider) {
        finish(std::nullopt, QStringLiteral("The payment service is not available."));
        return false;
    }
    // Set only after the checks, so a refused attempt does not block the next; submitted() clears
    // it.
    submitting = true;
    if (screens)
        screens->setSubmitting(true);
    return true;
}

PaymentProvider::TransactionCompletion CheckoutProvider::submitted()
{
    QPointer<CheckoutProvider> self(this);
    return [self](const std::optional<CheckoutTransaction>& result, const QString& error) {
        if (!self)
            return;
        self->submitting = false;
        if (self->screens)
            self->screens->setSubmitting(false);
        if (result && result->type == CheckoutTransaction::Type::asynchronous)
            self->askForConfirmation(*result);
        // Runs for asynchronous transactions too: completion receives the transaction itself,
        // while the confirmation's outcome arrives separately as a link.
        self->finish(result, error);
    };
}

void CheckoutProvider::pay(const QString& brand, const CardDetails& card)
{
    if (!startSubmitting())
        return;
    provider->submitCard(id, brand, card, checkoutSettings.shopperResultURL, this, submitted());
}

void CheckoutProvider::payWithStoredCard(const QString& brand, const QString& cardId)
{
    if (!startSubmitting())
        return;
    provider->submitStoredCard(
        id, brand, cardId, checkoutSettings.shopperResultURL, this, submitted());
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

// completion is kept after use, so another attempt from the same sheet reports through it again.
void CheckoutProvider::finish(
    const std::optional<CheckoutTransaction>& transaction, const QString& error)
{
    if (completion)
        completion(transaction, error);
}
