/*
 * Checks what the user typed for a top-up and starts the matching charge. A credit amount is
 * parsed, held against the minimum and handed to the screen inside a new CheckoutVC; a coupon code
 * or card number goes to the server through sendCharge. All three entries pass checkRequired
 * first. Errors and the loader go through delegate.feedback(), results through view(), which can
 * be null once the screen is gone.
 */
#include "wallet/ChargeWalletPresenter.h"

#include "app/core/AnalyticsManager.h"
#include "auth/core/FieldValidation.h"
#include "net/ReplyHandling.h"
#include "net/WalletRoutes.h"
#include "platform/uikit/ViewController.h"
#include "ui/Localization.h"
#include "wallet/ChargeWalletPresenterDelegate.h"
#include "wallet/CheckoutVC.h"
#include "wallet/core/Transaction.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr double minimumAmount = 5;

} // namespace

ChargeWalletPresenter::ChargeWalletPresenter(const ChargeTypeEnum& type, QObject* parent)
    : QObject(parent)
    , type(type)
{
}

void ChargeWalletPresenter::setDelegate(QObject* screen)
{
    delegate = ScreenRef<ChargeWalletPresenterDelegate>(screen);
}

ChargeWalletPresenterDelegate* ChargeWalletPresenter::view() const
{
    return delegate.get();
}

std::optional<double> ChargeWalletPresenter::parseAmount(const QString& text)
{
    if (text != text.trimmed())
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ChargeWalletPresenter::checkRequired(const std::optional<QString>& text)
{
    // A result from validateRequiredField means a problem, so no result means go on. Callers
    // dereference the text after a true answer, which relies on an absent text being reported
    // here.
    if (!validateRequiredField(text, type.hintKey()))
        return true;
    delegate.feedback().showErrorWithMessage(type.hint());
    return false;
}

void ChargeWalletPresenter::startCharge(
    const std::optional<QString>& text, const PaymentWay& paymentWay)
{
    if (!checkRequired(text))
        return;
    const std::optional<double> amount = parseAmount(*text);
    QString refusal;
    // Unreadable, zero and negative amounts share one message; "3" gets the minimum message, and
    // exactly 5 passes.
    if (!amount || *amount <= 0)
        refusal = QStringLiteral("amount_value_is_not_correct");
    else if (*amount < minimumAmount)
        refusal = QStringLiteral("minimum_amount_5_sar");
    if (!refusal.isEmpty()) {
        delegate.feedback().showErrorWithMessage(L(refusal));
        return;
    }
    AnalyticsManager::trackWithUser(AnalyticsEvent::paymentInitiated,
        { { QStringLiteral("PaymentMethod"), paymentWay.nameLT.value_or(QString()) },
            { QStringLiteral("Amount"), *amount } },
        true);
    ChargeWalletPresenterDelegate* screen = view();
    if (!screen)
        return;
    // Created without a parent, and only once the screen is known to exist, because openCheckout
    // is what takes it from here. Its delegate is the same screen object, which must also
    // implement CheckoutVCDelegate to hear the result.
    auto* checkout = new CheckoutVC(paymentWay, *amount);
    checkout->delegate = delegate.object();
    checkout->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
    checkout->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    screen->openCheckout(checkout);
}

void ChargeWalletPresenter::chargeByCoupon(const std::optional<QString>& text)
{
    if (!checkRequired(text))
        return;
    // The code goes only into the route's query, as typed.
    sendCharge(WalletRoutes::AddCoupon(*text));
}

void ChargeWalletPresenter::chargeByCard(const std::optional<QString>& text)
{
    if (!checkRequired(text))
        return;
    sendCharge(WalletRoutes::AddTransaction(*text));
}

void ChargeWalletPresenter::sendCharge(const WalletRoutes& route)
{
    delegate.feedback().showLoader();
    requestModel<Transaction>(
        route, this,
        [this](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            const std::optional<Transaction> transaction = model.as<Transaction>();
            // Looked up when the reply arrives, as the screen may have closed since the request.
            ChargeWalletPresenterDelegate* screen = view();
            if (transaction && screen)
                screen->showSuccess(transaction->reason.value_or(QString()));
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
