/*
 * Lists the presenter's payment ways as rows and opens a top-up screen for a chosen type.
 * viewDidLoad creates the presenter and then builds one cell per way in the order of paymentTypes,
 * so a table row number is also an index into that list. The table holds the selection: syncCells
 * copies it to the cells, and charge hands the row to the presenter. openCharge is the delegate
 * call that shows the ChargeVC.
 */
#include "wallet/ChargeTypesVC.h"

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/TitleHeaderView.h"
#include "wallet/ChargeTypeCell.h"
#include "wallet/ChargeVC.h"
#include "wallet/WalletSheetLayout.h"
#include "wallet/core/ChargeTypesPresenter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChargeTypesVC::ChargeTypesVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}

void ChargeTypesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    presenter = new ChargeTypesPresenter(this, this);
    QVBoxLayout* column = WalletSheetLayout::column(this, 16);
    closeButton = WalletSheetLayout::addCloseButton(this, column);
    WalletSheetLayout::addTitle(this, column, screenTitle);
    tableView = new QListWidget(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    // The selected item stays transparent because the cell's own box shows the choice; the 10px
    // bottom padding leaves a gap between the cards.
    tableView->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; }"
                       " QListWidget::item { padding: 0 0 10px 0; }"
                       " QListWidget::item:selected { background: transparent; }"));
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setFocusPolicy(Qt::NoFocus);
    column->addWidget(tableView, 1);
    sendButton = WalletSheetLayout::addSendButton(this, column, QStringLiteral("charge_button"));

    for (const PaymentWay& way : std::as_const(presenter->paymentTypes)) {
        auto* cell = new ChargeTypeCell;
        cell->chargeNameLabel->setText(way.name.value_or(QString()));
        // A way without a paymentIdentifier counts as local, so its image text is read as an asset
        // name; otherwise the text is taken as an address.
        cell->setTypeImage(way.image.value_or(QString()), !way.paymentIdentifier);
        WalletSheetLayout::addTypeRow(tableView, cell);
    }
    connect(tableView, &QListWidget::itemSelectionChanged, this, &ChargeTypesVC::syncCells);
    connect(sendButton, &QPushButton::clicked, this, &ChargeTypesVC::charge);
    connect(closeButton, &QPushButton::clicked, this, &ChargeTypesVC::close);
}

void ChargeTypesVC::viewWillAppear(bool animated)
{
    ViewControllerWithTitle::viewWillAppear(animated);
    // Inside a navigation stack the back button leaves; presented, this button does.
    closeButton->setVisible(navigationController() == nullptr);
}

// Gives null for a row out of range, and before viewDidLoad, when there is no table yet.
ChargeTypeCell* ChargeTypesVC::cellAt(int row) const
{
    if (!tableView || row < 0 || row >= tableView->count())
        return nullptr;
    return qobject_cast<ChargeTypeCell*>(tableView->itemWidget(tableView->item(row)));
}

int ChargeTypesVC::selectedRow() const
{
    const QList<QListWidgetItem*> selected = tableView->selectedItems();
    return selected.isEmpty() ? -1 : tableView->row(selected.first());
}

void ChargeTypesVC::selectRow(int row)
{
    // item() returns null for a row outside the list, so such a call changes nothing. Otherwise
    // single selection drops the former row, and the selection signal runs syncCells.
    if (QListWidgetItem* item = tableView->item(row))
        item->setSelected(true);
}

void ChargeTypesVC::syncCells()
{
    // Goes through the whole list because the row that lost the selection must clear its box too.
    for (int i = 0; i < tableView->count(); ++i) {
        if (ChargeTypeCell* cell = cellAt(i))
            cell->setSelected(tableView->item(i)->isSelected());
    }
}

void ChargeTypesVC::charge()
{
    const int row = selectedRow();
    // With nothing selected the row is -1, which must not reach the presenter as an index.
    if (row < 0)
        return;
    presenter->selectPaymentType(row);
}

void ChargeTypesVC::close()
{
    dismiss(true);
}

void ChargeTypesVC::openCharge(const ChargeTypeEnum& type)
{
    if (navigator().stack()) {
        navigator().push(new ChargeVC(type));
        return;
    }
    navigator().present(new ChargeVC(type), ModalPresentationStyle::FullScreen,
        ModalTransitionStyle::CoverVertical);
}
