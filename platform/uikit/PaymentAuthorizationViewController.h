#pragma once

#include "platform/PaymentRequest.h"
#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <functional>

class PaymentAuthorizationViewController;
class QLabel;
class QPushButton;

class PaymentAuthorizationViewControllerDelegate {
public:
    virtual ~PaymentAuthorizationViewControllerDelegate() = default;
    // The shopper authorized: answer with the outcome through completion.
    virtual void paymentAuthorizationViewControllerDidAuthorizePayment(
        PaymentAuthorizationViewController* controller, const PaymentToken& token,
        std::function<void(PaymentAuthorizationStatus)> completion)
        = 0;
    // The sheet is done (paid, failed or cancelled); the presenter dismisses it.
    virtual void paymentAuthorizationViewControllerDidFinish(
        PaymentAuthorizationViewController* controller)
        = 0;
};

// The desktop pay sheet: the merchant's lines and total, "Pay" and "Cancel". "Pay"
// authorizes with an opaque token of this machine's; the sheet then waits for the
// outcome and shows it before it reports that it finished.
class PaymentAuthorizationViewController : public ViewController {
    Q_OBJECT
public:
    // Nothing without lines or with a zero total.
    static PaymentAuthorizationViewController* create(const PaymentRequest& request);

    PaymentAuthorizationViewControllerDelegate* delegate = nullptr;
    const PaymentRequest& request() const { return paymentRequest; }

    // The sheet's words, in the app's language.
    struct Texts {
        QString pay = QStringLiteral("Pay");
        QString cancel = QStringLiteral("Cancel");
        QString done = QStringLiteral("Done");
        QString failed = QStringLiteral("Payment not completed");
        QString processing = QStringLiteral("Processing...");
        // An amount as the sheet shows it, in the app's digits.
        std::function<QString(double)> amount
            = [](double value) { return QString::number(value, 'f', 2) + QStringLiteral(" SAR"); };
    } texts;

    QPointer<QLabel> totalLabel;
    QPointer<QLabel> statusLabel;
    QPointer<QPushButton> payButton;
    QPointer<QPushButton> cancelButton;

protected:
    void viewDidLoad() override;

private:
    explicit PaymentAuthorizationViewController(const PaymentRequest& request);
    void authorize();
    void completed(PaymentAuthorizationStatus status);
    void finish();
    PaymentRequest paymentRequest;
    bool authorizing = false;
    bool finished = false;
};
