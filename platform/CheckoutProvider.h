#pragma once

#include "platform/CheckoutSettings.h"
#include "platform/CheckoutTransaction.h"
#include "platform/PaymentProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class CheckoutProviderDelegate;
class CheckoutScreens;

// One card checkout of the payment gateway: its card sheet, the payment sent to the
// service, and the card issuer's confirmation when the card asks for one. Card data
// passes through to the payment provider and is kept nowhere.
class CheckoutProvider : public QObject {
    Q_OBJECT
public:
    using Completion = PaymentProvider::TransactionCompletion;

    // screens is taken over; the payment provider is held weakly.
    CheckoutProvider(PaymentProvider* provider, const QString& checkoutId,
        const CheckoutSettings& settings, std::unique_ptr<CheckoutScreens> screens,
        QObject* parent = nullptr);
    ~CheckoutProvider() override;

    CheckoutProviderDelegate* delegate = nullptr;
    QString checkoutId() const { return id; }
    const CheckoutSettings& settings() const { return checkoutSettings; }

    // Shows the card sheet. completion gets the transaction, or nothing with the
    // error's text; cancelHandler runs when the shopper leaves the sheet.
    void presentCheckoutForSubmittingTransaction(
        Completion completion, std::function<void()> cancelHandler);
    void dismissCheckout(bool animated, std::function<void()> done);

    // The cards the gateway keeps for this shopper, as the sheet offers them.
    const QList<StoredCard>& storedCards() const { return cards; }

    // From the card sheet.
    void pay(const QString& brand, const CardDetails& card);
    void payWithStoredCard(const QString& brand, const QString& cardId);
    void cancel();

private:
    void finish(const std::optional<CheckoutTransaction>& transaction, const QString& error);
    void askForConfirmation(const CheckoutTransaction& transaction);
    void showSheet();
    bool startSubmitting();
    PaymentProvider::TransactionCompletion submitted();

    QPointer<PaymentProvider> provider;
    QString id;
    CheckoutSettings checkoutSettings;
    std::unique_ptr<CheckoutScreens> screens;
    Completion completion;
    std::function<void()> cancelHandler;
    QList<StoredCard> cards;
    bool submitting = false;
};
