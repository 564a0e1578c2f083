/*
 * Checks a payout to a phone wallet and sends it. getBalance stores the balance that
 * validateAndSend later compares with the amount. Validation stops at the first problem, and only
 * a request that passes every check reaches requestPayout, whose success opens the code popup.
 * Amount errors go to the screen's own method; the others go through the delegate's feedback.
 */
#include "wallet/core/PayoutPresenter.h"

#include "app/core/Localization.h"
#include "net/PayoutRoutes.h"
#include "net/ReplyHandling.h"
#include "net/WalletRoutes.h"
#include "platform/PhoneNumbers.h"
#include "wallet/core/PayoutPresenterDelegate.h"
#include "wallet/core/WalletModel.h"

#include <QRegularExpression>
#include <cmath>

PayoutPresenter::PayoutPresenter(QObject* delegate, QObject* parent)
    : QObject(parent)
    , delegate(delegate)
{
}

// The screen is not owned and can be gone when a reply arrives, so each use checks for null.
PayoutPresenterDelegate* PayoutPresenter::screen() const
{
    return delegate.get();
}

void PayoutPresenter::getBalance()
{
    // Page 0 of the transactions is requested just for the total that comes with it.
    requestModel<WalletModel>(
        WalletRoutes::GetAllTransactions(0), this,
        [this](const AnyModel& model) {
            const std::optional<WalletModel> wallet = model.as<WalletModel>();
            if (!wallet)
                return;
            // A missing total counts as 0, which makes validateAndSend refuse every amount, as the
            // least it accepts is 1. A failed request leaves the earlier balance in place.
            balance = wallet->totalAmount.value_or(0);
            if (PayoutPresenterDelegate* view = screen())
                view->showBalance(balance);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().showErrorWithMessage(error.message());
        });
}

std::optional<QString> PayoutPresenter::e164(const QString& regionCode, const QString& phone)
{
    PhoneNumbers* numbers = PhoneNumbers::shared();
    const std::optional<PhoneNumbers::Parsed> number
        = numbers ? numbers->parse(phone, regionCode) : std::nullopt;
    // Three cases end alike, with no number: no parser, unreadable text, and a number not valid
    // for the given region.
    if (!number || !number->validForRegion)
        return std::nullopt;
    return number->e164;
}

std::optional<qint64> PayoutPresenter::wholeAmount(const QString& text)
{
    // Accepts ASCII digits with an optional sign and nothing around them: "+50" gives 50, while
    // "50.5" and " 50" are refused.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The pattern sets no length limit, so ok catches values too big for 64 bits. The second test
    // refuses "0" and "-5", which the pattern lets through.
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

void PayoutPresenter::validateAndSend(
    const QString& regionCode, const QString& phone, const QString& amount)
{
    PayoutPresenterDelegate* view = screen();
    if (!view)
        return;
    // Blank input is tested before parsing so that the user is asked to fill in the field, not
    // told that the number is invalid.
    if (phone.trimmed().isEmpty()) {
        delegate.feedback().showErrorWithMessage(QStringLiteral("%1 %2").arg(
            L(QStringLiteral("enter_field")), L(QStringLiteral("phone_placeholder"))));
        return;
    }
    const std::optional<QString> number = e164(regionCode, phone);
    if (!number) {
        delegate.feedback().showErrorWithMessage(L(QStringLiteral("phone_not_valid")));
        return;
    }
    if (amount.trimmed().isEmpty()) {
        view->showAmountError(L(QStringLiteral("enter_amount")));
        return;
    }
    const std::optional<qint64> value = wholeAmount(amount);
    if (!value) {
        view->showAmountError(L(QStringLiteral("invalid_amount")));
        return;
    }
    // Compares with the whole part of the balance: with 120.75, a request for 120 passes and one
    // for 121 is refused.
    if (double(*value) > std::trunc(balance)) {
        view->showAmountError(L(QStringLiteral("Your_balance_lessthan_The_RequestedAmount")));
        return;
    }
    requestPayout(*value, *number);
}

void PayoutPresenter::requestPayout(qint64 amount, const QString& phoneNumber)
{
    // Each of the two callbacks below dismisses the loader first, before any message or popup
    // appears.
    delegate.feedback().showLoader();
    requestModel<bool>(
        PayoutRoutes::WithdrawalRequestToSTCWallet(amount, phoneNumber), this,
        [this, phoneNumber](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            // A request the server answers with false was not accepted.
            if (model.as<bool>() == false) {
                delegate.feedback().showErrorWithMessage(
                    CustomAPIError(CustomAPIError::operationNotCompleted).message());
                return;
            }
            if (PayoutPresenterDelegate* view = screen())
                view->showCodePopup(phoneNumber);
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
