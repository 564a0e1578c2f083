/*
 * Runs one gateway payment over the screen that opened it. It asks the server for a checkout id,
 * then shows either the Apple Pay sheet or the provider's checkout page, and afterwards asks the
 * server whether that checkout was paid. Both routes meet in requestPaymentStatus, and the outcome
 * goes to the CheckoutVCDelegate, which is expected to close this screen. The order matters:
 * checkoutId must be set before a payment is submitted, and a transaction must be stored before
 * its result is checked.
 */
#include "wallet/CheckoutVC.h"

#include "app/core/AppNotificationNames.h"
#include "net/ConsultationRoutes.h"
#include "net/ReplyHandling.h"
#include "platform/ApplePayParams.h"
#include "platform/CheckoutProvider.h"
#include "platform/KeyboardManager.h"
#include "platform/NotificationCenter.h"
#include "platform/PaymentProvider.h"
#include "platform/uikit/CheckoutSheets.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "ui/ActivityLoader.h"
#include "ui/Localization.h"
#include "wallet/PaymentUtils.h"
#include "wallet/WalletText.h"
#include "wallet/core/GatewayConfig.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Given to the activity loader, not to the requests, so a reply that comes later is still handled
// by the same callbacks.
constexpr double loaderTimeoutSeconds = 10;

// Null when there is no key window or it has no root controller, so callers test the result.
ViewController* topMostOfKeyWindow()
{
    Window* window = Window::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    return root ? root->topMostViewController() : nullptr;
}

} // namespace

CheckoutVC::CheckoutVC(const PaymentWay& paymentWay, double amount)
    : paymentWay(paymentWay)
    , amount(amount)
    , chargeAmount { L(QStringLiteral("Tavro")), amount }
{
}

// The asynchronous payment observer captures a bare this; left registered, it would be called on a
// destroyed object.
CheckoutVC::~CheckoutVC()
{
    NotificationCenter::shared().removeObserver(this);
}

// The delegate is stored as a QObject and cast at each use. The result is null when it is unset or
// does not implement the interface, and callers then skip the report.
CheckoutVCDelegate* CheckoutVC::checkoutDelegate() const
{
    return dynamic_cast<CheckoutVCDelegate*>(delegate.data());
}

void CheckoutVC::viewDidLoad()
{
    ScreenBase::viewDidLoad();
    setObjectName(QStringLiteral("checkoutPage"));
    setAttribute(Qt::WA_StyledBackground);
    // The alpha of 150 out of 255 lets the screen beneath show through, which fits the
    // OverFullScreen style the presenter sets.
    setStyleSheet(QStringLiteral("#checkoutPage { background: rgba(15,23,42,150); }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 56, 16, 16);
    closeButton = new QPushButton(QStringLiteral("✕"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(40, 40);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #222D61;"
                                              " border: none; border-radius: 20px;"
                                              " font-size: 18px; }"));
    column->addWidget(closeButton, 0, Qt::AlignTop | Qt::AlignLeading);
    column->addStretch(1);
    connect(closeButton, &QPushButton::clicked, this, &CheckoutVC::cancelPayment);

    // Set before the id is requested, because both payment routes need the provider once the reply
    // starts them.
    provider = &PaymentProvider::shared();
    if (paymentWay.id)
        requestCheckoutId();
}

// Switches the shared keyboard manager off while this screen shows. viewWillDisappear turns it on
// again for the rest of the app, so the two overrides must stay a pair.
void CheckoutVC::viewWillAppear(bool animated)
{
    ScreenBase::viewWillAppear(animated);
    KeyboardManager::shared().setEnabled(false);
}

void CheckoutVC::viewWillDisappear(bool animated)
{
    ScreenBase::viewWillDisappear(animated);
    KeyboardManager::shared().setEnabled(true);
}

void CheckoutVC::requestCheckoutId()
{
    // Repeated here because changePaymentWay calls this directly, without the test in viewDidLoad.
    if (!paymentWay.id)
        return;
    showActivityLoader(std::nullopt, loaderTimeoutSeconds);
    requestModel<QString>(
        ConsultationRoutes::PayForTavro(amount, *paymentWay.id), this,
        [this](const AnyModel& model) {
            hideActivityLoader();
            if (const std::optional<QString> id = model.as<QString>()) {
                checkoutId = *id;
                startPayment();
            }
        },
        [this](const CustomAPIError& error) {
            hideActivityLoader();
            PaymentUtils::showResult(this, error.message());
        });
}

void CheckoutVC::startPayment()
{
    // Compared in lower case, so "ApplePay" and "APPLEPAY" both match; a missing identifier
    // becomes an empty text and goes to the provider's checkout.
    if (paymentWay.paymentIdentifier.value_or(QString()).toLower() == u"applepay")
        presentApplePay();
    else
        presentCheckout();
}

// The sheet is built from the amount alone. The checkout id joins in submitApplePayPayment, after
// the user has authorized the payment.
void CheckoutVC::presentApplePay()
{
    PaymentRequest request;
    request.merchantIdentifier = QStringLiteral("merchant.com.brelvik.tavro");
    request.supportedNetworks
        = { QStringLiteral("Visa"), QStringLiteral("MasterCard"), QStringLiteral("AmEx") };
    request.merchantCapabilities = PaymentRequest::MerchantCapability::threeDSecure;
    request.countryCode = QStringLiteral("SA");
    request.currencyCode = QStringLiteral("SAR");
    request.paymentSummaryItems = { chargeAmount };
    PaymentAuthorizationViewController* sheet = PaymentAuthorizationViewController::create(request);
    if (!sheet)
        return;
    sheet->delegate = this;
    sheet->texts.pay = L(QStringLiteral("pay_sheet_pay"));
    sheet->texts.cancel = L(QStringLiteral("cancel"));
    sheet->texts.done = L(QStringLiteral("pay_sheet_done"));
    sheet->texts.failed = L(QStringLiteral("payment_not_completed"));
    sheet->texts.processing = L(QStringLiteral("pay_sheet_processing"));
    sheet->texts.amount
        = [](double value) { return WalletText::amount(QStringLiteral("%0.2f SAR"), value); };
    ViewController* from = topMostOfKeyWindow();
    if (!from) {
        // The sheet has not been presented, so it is still owned here and must be deleted.
        delete sheet;
        return;
    }
    from->present(sheet, true);
}

void CheckoutVC::presentCheckout()
{
    CheckoutSettings settings = PaymentUtils::checkoutSettings(paymentWay.paymentIdentifier);
    settings.displayTotalAmount = true;
    settings.totalAmount = amount;
    settings.texts.totalAmount = WalletText::amount(QStringLiteral("%0.2f SAR"), amount);
    if (!provider || !checkoutId)
        return;
    auto* checkout = new CheckoutProvider(
        provider, *checkoutId, settings, std::make_unique<CheckoutSheets>(), this);
    // deleteLater waits for the event loop, so an earlier provider is not destroyed in the middle
    // of a call of its own that may have led here.
    if (checkoutProvider)
        checkoutProvider->deleteLater();
    checkoutProvider = checkout;
    checkout->delegate = this;
    QPointer<CheckoutVC> self(this);
    // A copy, so that cancelling names the checkout that was opened even if changePaymentWay has
    // replaced checkoutId since.
    const QString id = *checkoutId;
    checkout->presentCheckoutForSubmittingTransaction(
        [self](const std::optional<CheckoutTransaction>& result, const QString& error) {
            if (self)
                self->handleTransaction(result, error);
        },
        [self, id] {
            if (self)
                self->cancelCheckout(id);
        });
}

// Sorts the submission's outcome: no result is a failure, a synchronous transaction is checked at
// once, and an asynchronous one waits for the asyncPaymentCompleted notification.
void CheckoutVC::handleTransaction(
    const std::optional<CheckoutTransaction>& result, const QString& error)
{
    if (!result) {
        reportFailure(error);
        return;
    }
    transaction = result;
    switch (result->type) {
    case CheckoutTransaction::Type::synchronous:
        checkSynchronousResult();
        return;
    case CheckoutTransaction::Type::asynchronous:
        // Any earlier registration is dropped first; otherwise a second asynchronous transaction
        // would leave two observers, and one notification would be handled twice.
        NotificationCenter::shared().removeObserver(
            this, AppNotificationNames::asyncPaymentCompleted);
        NotificationCenter::shared().addObserver(this, AppNotificationNames::asyncPaymentCompleted,
            [this](const Notification&) { didReceiveAsynchronousPaymentCallback(); });
        return;
    case CheckoutTransaction::Type::unknown:
        reportFailure(QStringLiteral("Invalid transaction"));
        return;
    }
}

void CheckoutVC::checkSynchronousResult()
{
    // The resource path is tested for presence only, as the status is asked by checkout id.
    // Clearing the transaction first means one transaction starts at most one status request.
    if (transaction && transaction->resourcePath) {
        transaction.reset();
        requestPaymentStatus();
        return;
    }
    PaymentUtils::showResult(this, QStringLiteral("Resource path is invalid"));
}

void CheckoutVC::didReceiveAsynchronousPaymentCallback()
{
    if (!checkoutProvider)
        return;
    QPointer<CheckoutVC> self(this);
    // The status is checked after the provider's page has closed, so this screen is on top again
    // when the loader and the result appear.
    checkoutProvider->dismissCheckout(true, [self] {
        if (self)
            self->checkSynchronousResult();
    });
}

// Handles a cancel made in the provider's page: it tells the server and then closes the screens
// itself, without a call to the delegate.
void CheckoutVC::cancelCheckout(const QString& id)
{
    QPointer<CheckoutVC> self(this);
    // The checkout closes itself with the sheets above it.
    const auto close = [self](auto&&...) {
        if (!self)
            return;
        if (ViewController* presenting = self->presentingViewController())
            presenting->dismiss(true);
        else
            self->dismiss(true);
    };
    // The same closure serves as success and error callback, so the screen closes whether or not
    // the server accepts the cancellation. Its generic parameters let it take either a model or an
    // error.
    requestModel<bool>(ConsultationRoutes::CancelPayementOperation(id), this, close, close);
}

void CheckoutVC::requestPaymentStatus()
{
    if (!checkoutId || !paymentWay.id)
        return;
    showActivityLoader(std::nullopt, loaderTimeoutSeconds);
    requestModel<bool>(
        ConsultationRoutes::CheckForPayementStatus(*checkoutId, *paymentWay.id), this,
        [this](const AnyModel& model) {
            hideActivityLoader();
            const std::optional<bool> paid = model.as<bool>();
            if (!paid)
                return;
            // An unpaid answer also goes to paymentSucceeded, with false as its status;
            // paymentFailed is kept for a request that failed. For example, a reply of false
            // reaches the listener as paymentSucceeded(false, way).
            if (CheckoutVCDelegate* target = checkoutDelegate())
                target->paymentSucceeded(*paid, paymentWay);
        },
        [this](const CustomAPIError& error) {
            hideActivityLoader();
            reportFailure(error.message());
        });
}

// Reports and does not dismiss: closing the checkout is left to the delegate, as ChargeVC does in
// dismissCheckout. The same holds for cancelPayment.
void CheckoutVC::reportFailure(const QString& message)
{
    if (CheckoutVCDelegate* target = checkoutDelegate())
        target->paymentFailed(message, paymentWay);
}

void CheckoutVC::cancelPayment()
{
    if (CheckoutVCDelegate* target = checkoutDelegate())
        target->paymentCancelled(paymentWay);
}

void CheckoutVC::changePaymentWay(const PaymentWay& way)
{
    // Tested first because dismiss with nothing on top would close this screen itself, which
    // cancelCheckout relies on.
    if (presentedViewController())
        dismiss(true);
    // The new way must be stored before requestCheckoutId, which reads its id. The brand list is
    // shared by the whole app, and it is replaced with the one brand of this way.
    paymentWay = way;
    GatewayConfig::paymentBrands() = QStringList { way.paymentIdentifier.value_or(QString()) };
    requestCheckoutId();
}

void CheckoutVC::checkoutProviderContinueSubmitting(CheckoutTransaction& submitted, bool& abort)
{
    Q_UNUSED(submitted);
    // Lets each submission go ahead.
    abort = false;
}

ThreeDSConfig CheckoutVC::threeDSConfigRequired()
{
    return ThreeDSConfig {};
}

QObject* CheckoutVC::threeDSChallengeRequired()
{
    // The challenge is shown from the navigation controller of the topmost screen; the answer is
    // null when there is no such screen or it is outside a stack.
    ViewController* top = topMostOfKeyWindow();
    return top ? top->navigationController() : nullptr;
}

void CheckoutVC::paymentAuthorizationViewControllerDidAuthorizePayment(
    PaymentAuthorizationViewController*, const PaymentToken& token,
    std::function<void(PaymentAuthorizationStatus)> completion)
{
    submitApplePayPayment(token, std::move(completion));
}

// Joins the authorized token to the current checkout id and submits both. While this screen lives,
// each path calls completion once, so the sheet learns the outcome, and a failure is told to the
// sheet before the delegate.
void CheckoutVC::submitApplePayPayment(
    const PaymentToken& token, std::function<void(PaymentAuthorizationStatus)> completion)
{
    // The sheet reports success only for a payment the service took.
    const auto failed = [this, completion] {
        completion(PaymentAuthorizationStatus::failure);
        reportFailure(L(QStringLiteral("payment_not_completed")));
    };
    if (!checkoutId || !provider) {
        failed();
        return;
    }
    // create can refuse the token data, which ends the payment before anything is submitted.
    std::optional<ApplePayParams> params = ApplePayParams::create(*checkoutId, token.paymentData);
    if (!params) {
        failed();
        return;
    }
    params->shopperResultURL = PaymentUtils::shopperResultURL;
    QPointer<CheckoutVC> self(this);
    provider->submitToken(params->checkoutId, paymentWay.paymentIdentifier.value_or(QString()),
        params->tokenData, params->shopperResultURL, this,
        [self, completion](const std::optional<CheckoutTransaction>& result, const QString& error) {
            if (!self)
                return;
            if (!result) {
                completion(PaymentAuthorizationStatus::failure);
                // The provider's own message is preferred; an empty one is replaced by the general
                // text so that the user still sees a reason.
                self->reportFailure(
                    error.isEmpty() ? L(QStringLiteral("payment_not_completed")) : error);
                return;
            }
            // Success here means that the token was accepted for processing. Whether the money was
            // paid is settled by the status request that follows.
            completion(PaymentAuthorizationStatus::success);
            self->requestPaymentStatus();
        });
}

// Closes the sheet and reports no outcome, since results are sent from submitApplePayPayment and
// the status request.
void CheckoutVC::paymentAuthorizationViewControllerDidFinish(
    PaymentAuthorizationViewController* controller)
{
    if (controller)
        controller->dismiss(true);
}
