/*
 * Copies the withdrawal methods from the app metadata and turns a chosen row into a call on the
 * list screen.
 */
#include "wallet/WithdrawTypesPresenter.h"

#include "app/core/AppConstants.h"
#include "wallet/WithdrawTypesVC.h"

WithdrawTypesPresenter::WithdrawTypesPresenter(QObject* screen, QObject* parent)
    : QObject(parent)
    , delegate(screen)
{
    // Without metadata the list stays empty, and the range check in openWithdrawType then refuses
    // every row.
    const auto& meta = AppConstants::shared().appMetaData;
    if (meta && meta->withdrawalTypes)
        paymentTypes = *meta->withdrawalTypes;
}

void WithdrawTypesPresenter::openWithdrawType(int row)
{
    WithdrawTypesVC* screen = delegate.get();
    if (!screen || row < 0 || row >= paymentTypes.size())
        return;
    if (paymentTypes.at(row).id == 1)
        screen->openBankWithdrawal();
    else
        screen->openPayout();
}
