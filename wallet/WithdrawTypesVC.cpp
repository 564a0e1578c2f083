/*
 * Shows the withdrawal methods as a list with one send button, and opens the form for the chosen
 * method. A tap only records the row and redraws the marks; the button then asks the presenter,
 * which calls back openBankWithdrawal or openPayout. List rows and the presenter's paymentTypes
 * share the same indexes, and every step relies on that.
 */
#include "wallet/WithdrawTypesVC.h"

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/PayoutVC.h"
#include "wallet/WalletSheetLayout.h"
#include "wallet/WithdrawMoneyVC.h"
#include "wallet/core/WithdrawTypesPresenter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

WithdrawTypesVC::WithdrawTypesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void WithdrawTypesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    // Created before the rows because its constructor fills paymentTypes, which the loop below
    // reads.
    presenter = new WithdrawTypesPresenter(this, this);
    QVBoxLayout* column = WalletSheetLayout::column(this, 16);
    WalletSheetLayout::addTitle(this, column, screenTitle);
    tableView = new QListWidget(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; } QListWidget::item { padding: 0 0 10px 0; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's own selection is off: selectedRow holds the choice and the cells draw it themselves.
    // The clicked signal still arrives.
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    column->addWidget(tableView, 1);
    sendButton = WalletSheetLayout::addSendButton(this, column, QStringLiteral("withdraw_button"));

    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // One row for each type, in list order. Skipping or sorting here would make a tap open the
    // wrong method.
    for (const BaseNameModel& type : std::as_const(presenter->paymentTypes)) {
        auto* cell = new ChargeTypeCell;
        // A name missing in the current language leaves the label blank; the other language is not
        // tried.
        cell->chargeNameLabel->setText(
            (rightToLeft ? type.nameLT : type.nameEN).value_or(QString()));
        cell->setImageName(QString());
        WalletSheetLayout::addTypeRow(tableView, cell);
    }
    connect(tableView, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { didSelectRow(index.row()); });
    connect(sendButton, &QPushButton::clicked, this, &WithdrawTypesVC::openSelectedType);
}

// Gives null for a row out of range, before the table exists, or when the row's widget is not a
// ChargeTypeCell, so callers must check.
ChargeTypeCell* WithdrawTypesVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<ChargeTypeCell*>(tableView->itemWidget(tableView->item(row)));
}

void WithdrawTypesVC::didSelectRow(int row)
{
    // Checked against the presenter's list, as selectedRow later indexes that list and not the
    // table.
    if (row < 0 || row >= presenter->paymentTypes.size())
        return;
    selectedRow = row;
    reloadData();
}

void WithdrawTypesVC::reloadData()
{
    // Visits every row, so the same pass marks the new choice and clears the previous one: going
    // from row 0 to row 1 sets false on 0 and true on 1.
    for (int i = 0; i < tableView->count(); ++i) {
        if (ChargeTypeCell* cell = cellAt(i))
            cell->setSelected(i == selectedRow);
    }
}

void WithdrawTypesVC::openSelectedType()
{
    // -1 means nothing has been chosen yet, so the button does nothing.
    if (selectedRow < 0)
        return;
    presenter->openWithdrawType(selectedRow);
}

void WithdrawTypesVC::openBankWithdrawal()
{
    // Both forms take the same title key, "withdraw_button"; only the screen class differs.
    navigator().push(new WithdrawMoneyVC(QStringLiteral("withdraw_button"), AppColors::main()));
}

void WithdrawTypesVC::openPayout()
{
    navigator().push(new PayoutVC(QStringLiteral("withdraw_button"), AppColors::main()));
}
