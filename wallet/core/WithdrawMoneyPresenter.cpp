/*
 * Runs the bank withdrawal from prefilling the form to storing the details that were used.
 * loadData requests the banks and shows the saved IBAN; the bank reply then picks a default
 * through setBank. withdraw runs check before it builds a request, and a successful reply updates
 * the shared user and tells the screen. Screen calls are guarded by a null test, because the
 * delegate is held weakly and may be gone when a reply arrives.
 */
#include "wallet/core/WithdrawMoneyPresenter.h"

#include "app/core/Localization.h"
#include "auth/core/AppUser.h"
#include "net/MetaDataRoutes.h"
#include "net/ReplyHandling.h"
#include "net/WalletRoutes.h"
#include "wallet/core/BankPickerItem.h"
#include "wallet/core/WithdrawModel.h"
#include "wallet/core/WithdrawMoneyPresenterDelegate.h"
#include "wallet/core/WithdrawRequestModel.h"

#include <QLocale>
#include <cmath>

namespace {

QString emptyFieldMessage(const QString& fieldKey)
{
    return QStringLiteral("%1 %2").arg(L(QStringLiteral("enter_field")), L(fieldKey));
}

} // namespace

WithdrawMoneyPresenter::WithdrawMoneyPresenter(QObject* delegate, QObject* parent)
    : QObject(parent)
    , delegate(delegate)
{
}

WithdrawMoneyPresenterDelegate* WithdrawMoneyPresenter::screen() const
{
    return delegate.get();
}

void WithdrawMoneyPresenter::setBank(const std::optional<AnyPickerItem>& item)
{
    // Stored before the screen is looked up, so the choice counts even when no screen is left to
    // show it.
    chosen = item;
    if (WithdrawMoneyPresenterDelegate* view = screen())
        view->showBankName(item ? item->name() : QString());
}

void WithdrawMoneyPresenter::loadData()
{
    getBanks();
    const auto& user = AppUser::shared().userData();
    if (user && user->ibanNumber && !user->ibanNumber->trimmed().isEmpty()) {
        QString iban = *user->ibanNumber;
        // The prefix is matched in any letter case but cut from the original text: "sa12" and
        // "SA12" both become "12".
        if (iban.toUpper().startsWith(QStringLiteral("SA")))
            iban = iban.mid(2);
        ibanNumber = iban;
        if (WithdrawMoneyPresenterDelegate* view = screen())
            view->showIban(iban);
    }
}

void WithdrawMoneyPresenter::getBanks()
{
    delegate.feedback().showLoader();
    requestModel<QList<BankModel>>(
        MetaDataRoutes::getBanks(), this,
        [this](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            if (const auto list = model.as<QList<BankModel>>()) {
                // The list must be stored first, since selectDefaultBank searches this member.
                banks = *list;
                selectDefaultBank();
            }
        },
        [this](const CustomAPIError&) {
            delegate.feedback().dismissLoader();
            // A failed load empties the list but leaves an earlier choice in place, and no error
            // is shown.
            banks.clear();
        });
}

void WithdrawMoneyPresenter::selectDefaultBank()
{
    const auto& user = AppUser::shared().userData();
    if (user && user->bankId) {
        for (const BankModel& candidate : std::as_const(banks)) {
            if (candidate.id == user->bankId) {
                setBank(AnyPickerItem(BankPickerItem(candidate)));
                return;
            }
        }
        // A saved bank missing from the list leaves the choice as it was. With banks 3 and 5, a
        // saved id of 7 selects nothing new, while no saved id at all selects 3.
        return;
    }
    if (!banks.isEmpty())
        setBank(AnyPickerItem(BankPickerItem(banks.first())));
}

std::optional<QString> WithdrawMoneyPresenter::check(
    const QString& amount, const QString& iban) const
{
    if (amount.trimmed().isEmpty())
        return emptyFieldMessage(QStringLiteral("withdraw_amount_hint"));
    bool ok = false;
    // The whole text must be the number: no spaces, no grouping, "." for decimals.
    const double value = QLocale::c().toDouble(amount, &ok);
    // Text such as "nan" can parse as a number and is not caught by value <= 0, hence the finite
    // test. The trimmed comparison turns down " 5", while "0" fails as not positive.
    if (!ok || amount != amount.trimmed() || !std::isfinite(value) || value <= 0)
        return L(QStringLiteral("amount_value_is_not_correct"));
    if (iban.trimmed().isEmpty())
        return emptyFieldMessage(QStringLiteral("iban_hint"));
    // An item without an id counts as no choice, which lets withdraw read the id directly.
    if (!chosen || !chosen->id())
        return L(QStringLiteral("bank_hint"));
    return std::nullopt;
}

void WithdrawMoneyPresenter::withdraw(const QString& amount, const QString& iban)
{
    // Kept before the checks, so the typed IBAN is remembered even when the request is refused.
    ibanNumber = iban;
    if (const std::optional<QString> failure = check(amount, iban)) {
        delegate.feedback().showErrorWithMessage(*failure);
        return;
    }
    WithdrawRequestModel request;
    // Both dereferences rely on check having passed; the same goes for parsing the amount again
    // without a success flag.
    request.bankId = *chosen->id();
    request.amount = QLocale::c().toDouble(amount);
    request.accountNumber = iban;
    sendWithdrawalRequest(request.toJson(), request.bankId);
}

void WithdrawMoneyPresenter::sendWithdrawalRequest(const QJsonObject& parameters, qint64 bankId)
{
    delegate.feedback().showLoader();
    requestModel<WithdrawModel>(
        WalletRoutes::AddWithdrawalRequest(parameters.toVariantMap()), this,
        [this, bankId](const AnyModel& model) {
            delegate.feedback().dismissLoader();
            const std::optional<WithdrawModel> record = model.as<WithdrawModel>();
            // A reply that holds no record ends here, with the loader gone but neither success nor
            // an error reported.
            if (!record)
                return;
            // This is a copy of the shared user, so the changes count only once setUserData hands
            // it back. The account comes from the server's record and the bank from the request,
            // captured by value for this reply. Without a user the saving is skipped, yet the
            // screen still hears of the success.
            if (std::optional<UserModel> user = AppUser::shared().userData()) {
                user->ibanNumber = record->accountNumber;
                user->bankId = bankId;
                AppUser::shared().setUserData(user);
            }
            if (WithdrawMoneyPresenterDelegate* view = screen())
                view->withdrawSucceeded();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
