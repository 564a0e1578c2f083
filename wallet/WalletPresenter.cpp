/*
 * Loads the wallet's movements page by page and tells the view about the list and the balance. One
 * request runs at a time: isLoadMore turns further triggers away until finish() clears it, on
 * success and on failure alike. page and pageSize advance only after a usable reply, so a failed
 * page stays the next one to ask for.
 */
#include "wallet/WalletPresenter.h"

#include "net/ReplyHandling.h"
#include "net/WalletRoutes.h"
#include "wallet/WalletPresenterDelegate.h"
#include "wallet/WalletText.h"

WalletPresenter::WalletPresenter(QObject* delegate, QObject* parent)
    : QObject(parent)
    , delegate(delegate)
{
}

WalletPresenterDelegate* WalletPresenter::screen() const
{
    return delegate.get();
}

void WalletPresenter::refresh()
{
    if (request) {
        // Deleting the context drops the reply, so finish() will not run and its work is done
        // here. With isLoadMore still true, getTransactions(0) below would return at once.
        delete request.data();
        isLoadMore = false;
        delegate.feedback().dismissLoader();
    }
    noDataToLoad = false;
    page = 0;
    pageSize = 0;
    listItems.clear();
    getTransactions(0);
}

void WalletPresenter::getTransactions(int p)
{
    if (isLoadMore)
        return;
    isLoadMore = true;
    delegate.feedback().showLoader();
    auto* context = new QObject(this);
    request = context;
    auto finish = [this, context] {
        isLoadMore = false;
        // Deferred because a callback tied to this context is still running.
        context->deleteLater();
        delegate.feedback().dismissLoader();
    };
    requestModel<WalletModel>(
        WalletRoutes::GetAllTransactions(p), context,
        [this, p, finish](const AnyModel& model) {
            finish();
            const std::optional<WalletModel> record = model.as<WalletModel>();
            if (!record)
                return;
            if (p == 0) {
                wallet = record;
                showBalance();
            }
            const QList<Transaction> rows = record->transactions.value_or(QList<Transaction>());
            // A full page of 30 may have more behind it; 12 rows, or no list at all, mark the end.
            if (!record->transactions || rows.size() < pageLength)
                noDataToLoad = true;
            listItems.append(rows);
            if (WalletPresenterDelegate* view = screen()) {
                view->updateEmptyState(listItems.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError::NoTransactions)
                        : std::nullopt);
            }
            page = p + 1;
            // Grows by the full length even for a short page: after 30 and then 12 rows it is 60,
            // so willDisplayRow() waits for row 59, which does not exist, and asks for nothing.
            pageSize += pageLength;
        },
        [this, finish](const CustomAPIError& error) {
            finish();
            if (WalletPresenterDelegate* view = screen())
                view->showApiError(error);
        });
}

void WalletPresenter::showBalance()
{
    const double amount = wallet ? wallet->totalAmount.value_or(0) : 0;
    if (WalletPresenterDelegate* view = screen())
        view->showBalanceText(WalletText::amount(QStringLiteral("%0.2f_SAR"), amount));
}

void WalletPresenter::willDisplayRow(int row)
{
    if (row == pageSize - 1 && !isLoadMore)
        getTransactions(page);
}

void WalletPresenter::didScrollToEnd()
{
    if (!noDataToLoad)
        getTransactions(page);
}
