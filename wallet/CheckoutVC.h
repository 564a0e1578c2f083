/*
 * Puts screen, gateway delegate, pay sheet delegate and receiver of a changed payment way into one
 * object, so that the callbacks of one payment meet on the same fields. The way and the amount
 * come in through the constructor, while the checkout id and the transaction are optional because
 * they are not known at that point. Providers, the button and the delegate are held through
 * QPointer, which turns null when the object behind it is destroyed, so code that runs late has to
 * test them before use.
 */
#pragma once

#include "app/core/PaymentWay.h"
#include "platform/CheckoutProviderDelegate.h"
#include "platform/CheckoutTransaction.h"
#include "platform/PaymentRequest.h"
#include "platform/uikit/PaymentAuthorizationViewController.h"
#include "ui/ScreenBase.h"
#include "wallet/core/CheckoutVCDelegate.h"
#include "wallet/core/PaymentTypesVCDelegate.h"

#include <QPointer>
#include <optional>

class CheckoutProvider;
class PaymentProvider;
class QPushButton;

// One wallet top-up through the payment gateway: a checkout id from the server, then
// the pay sheet (Apple Pay ways) or the gateway's card sheet, and in every case the
// server's payment status, which goes to the delegate.
class CheckoutVC : public ScreenBase,
                   public PaymentTypesVCDelegate,
                   public CheckoutProviderDelegate,
                   public PaymentAuthorizationViewControllerDelegate {
    Q_OBJECT
public:
    CheckoutVC(const PaymentWay& paymentWay, double amount);
    ~CheckoutVC() override;

    PaymentWay paymentWay;
    double amount;
    PaymentSummaryItem chargeAmount;
    std::optional<QString> checkoutId;
    QPointer<PaymentProvider> provider;
    QPointer<CheckoutProvider> checkoutProvider;
    std::optional<CheckoutTransaction> transaction;
    // The top-up screen, held weakly: a CheckoutVCDelegate.
    QPointer<QObject> delegate;
    QPointer<QPushButton> closeButton;

    void cancelPayment();
    void didReceiveAsynchronousPaymentCallback();
    // PaymentTypesVC::next() calls this after it has stored the new way's brand in GatewayConfig,
    // so settings built from here on can already use it.
    void changePaymentWay(const PaymentWay& paymentWay) override;

    // CheckoutProviderDelegate
    void checkoutProviderContinueSubmitting(CheckoutTransaction& transaction, bool& abort) override;
    ThreeDSConfig threeDSConfigRequired() override;
    QObject* threeDSChallengeRequired() override;

    // PaymentAuthorizationViewControllerDelegate
    void paymentAuthorizationViewControllerDidAuthorizePayment(
        PaymentAuthorizationViewController* controller, const PaymentToken& token,
        std::function<void(PaymentAuthorizationStatus)> completion) override;
    void paymentAuthorizationViewControllerDidFinish(
        PaymentAuthorizationViewController* controller) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // Gives the typed interface for the delegate field, which is declared as a QObject because
    // QPointer can track nothing else.
    CheckoutVCDelegate* checkoutDelegate() const;
    void requestCheckoutId();
    void startPayment();
    void presentApplePay();
    void presentCheckout();
    // The transaction is optional, so a call may bring only an error text.
    void handleTransaction(
        const std::optional<CheckoutTransaction>& transaction, const QString& error);
    void checkSynchronousResult();
    void cancelCheckout(const QString& checkoutId);
    void requestPaymentStatus();
    // Takes the completion by value, so it can be kept after the pay sheet's own call has
    // returned.
    void submitApplePayPayment(
        const PaymentToken& token, std::function<void(PaymentAuthorizationStatus)> completion);
    void reportFailure(const QString& message);
};
