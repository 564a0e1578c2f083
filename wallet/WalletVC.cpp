/*
 * Shows the wallet's balance card above a scrolling list of movements, and opens the charge and
 * withdrawal pages. Scrolling, pulling to refresh and the updateWallet notification all end in
 * calls to the presenter, which answers through showBalanceText(), updateEmptyState() and
 * showApiError(). The presenter owns the rows; reloadRows() brings the list widget in line with
 * them. The presenter must exist before the list is set up, because the paging callback uses it.
 */
#include "wallet/WalletVC.h"

#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/ListPaging.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChargeTypesVC.h"
#include "wallet/TransactionTableViewCell.h"
#include "wallet/WalletPresenter.h"
#include "wallet/WithdrawTypesVC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

WalletVC::WalletVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void WalletVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // The first argument is the screen the presenter reports to, the second the parent that
    // deletes it.
    presenter = new WalletPresenter(this, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("walletCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card itself, so the labels and buttons inside do not pick up its
    // background and rounded corners. It has to match the object name set above.
    card->setStyleSheet(QStringLiteral("#walletCard { background: %1; border-radius: 20px; }")
                            .arg(AppColors::main().name()));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 20, 20, 20);
    cardColumn->setSpacing(6);
    balanceTitleLabel = new QLabel(card);
    balanceTitleLabel->setFont(AppFont::font(AppFont::Weight::regular, 16));
    balanceTitleLabel->setStyleSheet(QStringLiteral("color: white;"));
    balanceTitleLabel->setAlignment(Qt::AlignCenter);
    totalBalanceLabel = new QLabel(card);
    totalBalanceLabel->setObjectName(QStringLiteral("totalBalanceLabel"));
    totalBalanceLabel->setFont(AppFont::font(AppFont::Weight::bold, 30));
    totalBalanceLabel->setStyleSheet(QStringLiteral("color: white;"));
    totalBalanceLabel->setAlignment(Qt::AlignCenter);
    cardColumn->addWidget(balanceTitleLabel);
    cardColumn->addWidget(totalBalanceLabel);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    chargeButton = new CustomButton(card);
    chargeButton->setObjectName(QStringLiteral("chargeButton"));
    chargeButton->setButtonBackground(Qt::white);
    chargeButton->setTitleColor(AppColors::main());
    withdrawButton = new CustomButton(card);
    withdrawButton->setObjectName(QStringLiteral("withdrawButton"));
    withdrawButton->setButtonBackground(AppColors::navy());
    withdrawButton->setTitleColor(Qt::white);
    for (CustomButton* button : { chargeButton.data(), withdrawButton.data() }) {
        button->setFixedHeight(44);
        // The equal stretch gives both buttons the same share of the card's width.
        buttons->addWidget(button, 1);
    }
    cardColumn->addSpacing(8);
    cardColumn->addLayout(buttons);
    // The outer column has no margins, so that the list can reach the screen's edges; this extra
    // layout insets the card alone.
    auto* cardHost = new QVBoxLayout;
    cardHost->setContentsMargins(16, 12, 16, 8);
    cardHost->addWidget(card);
    column->addLayout(cardHost);

    transactionsHeader = new TitleHeaderView(this);
    transactionsHeader->setFixedHeight(40);
    transactionsHeader->setAutoFillBackground(true);
    QPalette headerPalette = transactionsHeader->palette();
    headerPalette.setColor(QPalette::Window, AppColors::background());
    transactionsHeader->setPalette(headerPalette);
    transactionsHeader->sectionNameLabel->setFont(AppFont::font(AppFont::Weight::bold, 20));
    column->addWidget(transactionsHeader);

    tableView = new QListWidget(this);
    // The only stretch in the column, so the list takes all the height left under the card and the
    // header.
    column->addWidget(tableView, 1);
    setupTableView();
    setupViews();

    connect(chargeButton, &QPushButton::clicked, this, &WalletVC::openChargeTypes);
    connect(withdrawButton, &QPushButton::clicked, this, &WalletVC::openWithdrawTypes);
    NotificationCenter::shared().addObserver(this, AppNotificationNames::updateWallet,
        [this](const Notification&) { refreshTransactions(); });
    // The first request, for page 0, comes last: its reply writes to the labels and the list,
    // which all have to exist by then.
    presenter->getTransactions(presenter->page);
}

void WalletVC::setupTableView()
{
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    // Hiding the bar only removes it from view; it still holds the scroll range and position that
    // didScroll() reads.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    RefreshControl* refresh = RefreshControl::attach(tableView);
    connect(refresh, &RefreshControl::valueChanged, this, &WalletVC::refreshTransactions);
    // The rows in view are told of before the end of the list.
    paging = ListPaging::attach(tableView, [this](int row) { presenter->willDisplayRow(row); });
    connect(tableView->verticalScrollBar(), &QScrollBar::valueChanged, this, &WalletVC::didScroll);
}

void WalletVC::setupViews()
{
    // The balance stays blank until the first page has arrived, rather than showing a made-up
    // zero.
    totalBalanceLabel->clear();
    balanceTitleLabel->setText(L(QStringLiteral("wallet_balance_title")));
    withdrawButton->setText(L(QStringLiteral("withdraw_button")));
    chargeButton->setText(L(QStringLiteral("charge_button")));
    transactionsHeader->sectionNameLabel->setText(L(QStringLiteral("wallet_transactions")));
}

void WalletVC::openChargeTypes()
{
    // The button's current wording is handed to the new page as its title, so the two match.
    navigator().push(new ChargeTypesVC(chargeButton->text(), AppColors::main()));
}

void WalletVC::openWithdrawTypes()
{
    navigator().push(new WithdrawTypesVC(withdrawButton->text(), AppColors::main()));
}

void WalletVC::refreshTransactions()
{
    presenter->refresh();
    // Called right after the request is started, so the refresh indicator does not wait for the
    // reply. An updateWallet notification takes this path too, without the user having pulled the
    // list.
    ListPaging::endRefreshingAfterPause(tableView);
}

void WalletVC::endRefreshing()
{
    // The list may have no refresh control, in which case there is nothing to end.
    if (RefreshControl* refresh = RefreshControl::of(tableView))
        refresh->endRefreshing();
}

TransactionTableViewCell* WalletVC::cellAt(int row) const
{
    // A row outside the list gives nullptr, which reloadRows() relies on to learn that a row still
    // has to be made.
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<TransactionTableViewCell*>(tableView->itemWidget(tableView->item(row)));
}

void WalletVC::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(tableView, error, AppColors::background());
    // The rows follow the presenter's list here too: if a later page fails, the loaded rows stay,
    // while after a failed refresh the list is empty and the old rows go.
    reloadRows();
    TableViewEmptyState::reloadOnMainQueue(tableView);
}

void WalletVC::updateEmptyState(const std::optional<CustomAPIError>& error)
{
    // Rows are brought up to date before the empty view is set. The error has no value when the
    // list has rows, and is NoTransactions when it has none.
    reloadRows();
    TableViewEmptyState::setEmptyView(tableView, error);
}

void WalletVC::showBalanceText(const QString& text)
{
    totalBalanceLabel->setText(text);
}

void WalletVC::reloadRows()
{
    const QList<Transaction>& rows = presenter->listItems;
    // Rows already shown keep their cells; only new ones are made.
    while (tableView->count() > rows.size())
        delete tableView->takeItem(tableView->count() - 1);
    for (int i = 0; i < rows.size(); ++i) {
        TransactionTableViewCell* cell = cellAt(i);
        if (!cell) {
            // Constructing the item with the list appends it. Rows are visited in order, so the
            // first missing one is at i == count() and the new item lands exactly at row i.
            auto* item = new QListWidgetItem(tableView);
            cell = new TransactionTableViewCell;
            tableView->setItemWidget(item, cell);
        }
        cell->configure(rows.at(i));
        // Measured after configure(), since the reason label wraps and the height depends on its
        // text. It is set again for reused cells, whose text may have changed.
        tableView->item(i)->setSizeHint(QSize(0, cell->sizeHint().height()));
    }
    // Told last, when the number of rows and their heights are final.
    paging->rowsReloaded();
}

void WalletVC::didScroll(int value)
{
    QScrollBar* bar = tableView->verticalScrollBar();
    // A list that fits its view has a maximum of 0 and would otherwise count as being at its end
    // all the time. With a maximum of 900, a value of 899 does nothing and 900 asks for the next
    // page; the presenter turns repeats away while a request is running.
    if (bar->maximum() > 0 && value >= bar->maximum())
        presenter->didScrollToEnd();
}
