#include "maps/AddressesVC.h"

#include "maps/AddAddressVC.h"
#include "maps/AddressesPresenter.h"
#include "platform/Dispatch.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Navigator.h"
#include "ui/Accessibility.h"
#include "ui/Alerts.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ListRowHeights.h"
#include "ui/Localization.h"
#include "ui/RefreshControl.h"
#include "ui/TableViewEmptyState.h"
#include "ui/TavroButton.h"

#include <QListWidget>
#include <QVBoxLayout>

AddressesVC::AddressesVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

void AddressesVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    addressesPresenter = new AddressesPresenter(this, this);
    connect(
        addressesPresenter, &AddressesPresenter::addressesChanged, this, &AddressesVC::reloadRows);
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 20);
    table = new QListWidget(view());
    // Its rows hold buttons a screen reader has to reach.
    Accessibility::exposeRowControls(table);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    layout->addWidget(table, 1);
    ListRowHeights::keepFitted(table, 100);
    RefreshControl* refresher = RefreshControl::attach(table);
    connect(refresher, &RefreshControl::valueChanged, this, &AddressesVC::refresh);
    addButton = new TavroButton(view());
    addButton->setText(L(QStringLiteral("add_address_button")));
    addButton->setMinimumHeight(50);
    addButton->setBackgroundColor(AppColors::main());
    addButton->setTitleColor(Qt::white);
    addButton->setFont(AppFont::font(AppFont::Weight::bold, 16));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 0, 20, 0);
    buttonRow->addWidget(addButton);
    layout->addLayout(buttonRow);
    connect(addButton, &QPushButton::clicked, this, &AddressesVC::selectAddress);
    refresh();
}

void AddressesVC::refresh()
{
    addressesPresenter->page = 0;
    addressesPresenter->setAddresses({});
    addressesPresenter->requestOnBackgroundQueue(addressesPresenter->page);
}

void AddressesVC::reloadRows()
{
    table->clear();
    for (int i = 0; i < addressesPresenter->addresses().size(); ++i) {
        auto* cell = new AddressTableViewCell;
        addressesPresenter->configureCell(cell, i);
        cell->delegate = this;
        auto* item = new QListWidgetItem(table);
        table->setItemWidget(item, cell);
    }
    ListRowHeights::fit(table, 100);
}

AddressTableViewCell* AddressesVC::cellAt(int row) const
{
    QListWidgetItem* item = table ? table->item(row) : nullptr;
    return item ? qobject_cast<AddressTableViewCell*>(table->itemWidget(item)) : nullptr;
}

int AddressesVC::rowOf(AddressTableViewCell* cell) const
{
    for (int i = 0; i < table->count(); ++i) {
        if (table->itemWidget(table->item(i)) == cell)
            return i;
    }
    return -1;
}

void AddressesVC::didLoadAddresses(int count)
{
    if (count > 0)
        TableViewEmptyState::setEmptyView(table, std::nullopt);
    else
        TableViewEmptyState::showEmptyState(
            table, CustomAPIError::NoAddresses, AppColors::background());
    TableViewEmptyState::reloadOnMainQueue(table);
}

void AddressesVC::showApiError(const CustomAPIError& error)
{
    TableViewEmptyState::showEmptyState(table, error, AppColors::background());
    TableViewEmptyState::reloadOnMainQueue(table);
}

void AddressesVC::didDeleteAddress(int)
{
    // The rows follow the presenter's list; an empty one shows its empty state.
    if (addressesPresenter->addresses().isEmpty()) {
        TableViewEmptyState::showEmptyState(
            table, CustomAPIError::NoAddresses, AppColors::background());
        TableViewEmptyState::reloadOnMainQueue(table);
    }
}

void AddressesVC::didTapDelete(AddressTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row < 0)
        return;
    addressesPresenter->selectedIndex = row;
    confirmAddressDeletion(row);
}

void AddressesVC::confirmAddressDeletion(int)
{
    QPointer<AddressesVC> self(this);
    Dispatch::main(
        [self] {
            if (!self)
                return;
            showLocalizedAlert(self, QStringLiteral("delete_address"),
                QStringLiteral("delete_address_confirmation"), QStringLiteral("Confirm"),
                QStringLiteral("cancel"), [self](bool confirmed) {
                    if (!self || !confirmed)
                        return;
                    AddressesPresenter* p = self->addressesPresenter;
                    const std::optional<int> index = p->selectedIndex;
                    if (!index || *index < 0 || *index >= p->addresses().size())
                        return;
                    const std::optional<qint64> id = p->addresses().at(*index).id;
                    if (id)
                        p->deleteAddress(*id, *index);
                });
        },
        this);
}

void AddressesVC::didTapEdit(AddressTableViewCell* cell)
{
    const int row = rowOf(cell);
    if (row < 0 || row >= addressesPresenter->addresses().size())
        return;
    editAddress(addressesPresenter->addresses().at(row));
}

void AddressesVC::editAddress(const AddressModel& address)
{
    openEditor(address);
}

void AddressesVC::selectAddress()
{
    openEditor(std::nullopt);
}

void AddressesVC::openEditor(const std::optional<AddressModel>& address)
{
    NavigationController* nav = navigator().stack();
    if (!nav)
        return;
    auto* editor = new AddAddressVC(address);
    if (nav->visibleViewController() == this)
        editor->delegate = this;
    navigator().push(editor);
}

void AddressesVC::didSaveAddress()
{
    if (NavigationController* nav = navigationController())
        nav->popViewController(true);
    refresh();
}
