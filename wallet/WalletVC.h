#pragma once

#include "app/ViewControllerWithTitle.h"
#include "wallet/WalletPresenterDelegate.h"

#include <QPointer>

class CustomButton;
class ListPaging;
class QLabel;
class QListWidget;
class TitleHeaderView;
class TransactionTableViewCell;
class WalletPresenter;

// The wallet: the balance, top-up and withdrawal, and the paged movements.
class WalletVC : public ViewControllerWithTitle, public WalletPresenterDelegate {
    Q_OBJECT
public:
    WalletVC(const QString& titleKey, const QColor& statusColor);

    QPointer<QListWidget> tableView;
    QPointer<CustomButton> withdrawButton;
    QPointer<CustomButton> chargeButton;
    QPointer<QLabel> totalBalanceLabel;
    QPointer<QLabel> balanceTitleLabel;
    QPointer<TitleHeaderView> transactionsHeader;
    WalletPresenter* presenter = nullptr;

    void openChargeTypes();
    void openWithdrawTypes();
    // The pull-to-refresh and "updateWallet" target: page 0 again, the spinner ends
    // three seconds later at the latest.
    void refreshTransactions();
    void endRefreshing();
    TransactionTableViewCell* cellAt(int row) const;

    void showApiError(const CustomAPIError& error) override;
    void updateEmptyState(const std::optional<CustomAPIError>& error) override;
    void showBalanceText(const QString& text) override;

protected:
    void viewDidLoad() override;

private:
    void setupTableView();
    void setupViews();
    void reloadRows();
    void didScroll(int value);
    // Tells the presenter of each row as it comes into view.
    ListPaging* paging = nullptr;
};
