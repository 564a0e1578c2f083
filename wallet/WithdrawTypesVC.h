/*
 * Declares the list of withdrawal methods, which is also its presenter's delegate:
 * openSelectedType goes to the presenter, which answers through one of the two open overrides.
 */
#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/core/WithdrawTypesPresenterDelegate.h"

#include <QPointer>

class ChargeTypeCell;
class CustomButton;
class QListWidget;
class WithdrawTypesPresenter;

// The withdrawal methods: bank transfer or phone wallet.
class WithdrawTypesVC : public ViewControllerWithTitle, public WithdrawTypesPresenterDelegate {
    Q_OBJECT
public:
    WithdrawTypesVC(const QString& title, const QColor& statusColor);

    QPointer<QListWidget> tableView;
    QPointer<CustomButton> sendButton;
    WithdrawTypesPresenter* presenter = nullptr;
    // An index into presenter->paymentTypes, or -1 before the first tap; didSelectRow stores only
    // rows within range.
    int selectedRow = -1;

    ChargeTypeCell* cellAt(int row) const;
    void didSelectRow(int row);
    // Opens the selected method; nothing without a selection.
    void openSelectedType();
    void openBankWithdrawal() override;
    void openPayout() override;

protected:
    void viewDidLoad() override;

private:
    void reloadData();
};
