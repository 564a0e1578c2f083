#pragma once

#include "app/ViewControllerWithTitle.h"
#include "app/core/LoaderErrorDelegate.h"
#include "maps/AddAddressVCDelegate.h"
#include "maps/AddressTableViewCell.h"
#include "maps/AddressesPresenterDelegate.h"

class AddressesPresenter;
class QListWidget;
class TavroButton;

// The user's saved addresses: a row per address with edit and delete, pull to
// refresh, an add button and an empty state.
class AddressesVC : public ViewControllerWithTitle,
                    public AddressesPresenterDelegate,
                    public AddAddressVCDelegate,
                    public AddressTableViewCellDelegate {
    Q_OBJECT
public:
    AddressesVC(const QString& titleKey, const QColor& statusColor);

    AddressesPresenter* presenter() const { return addressesPresenter; }
    QListWidget* moreTableView() const { return table; }
    TavroButton* addAddressButton() const { return addButton; }
    AddressTableViewCell* cellAt(int row) const;

    void refresh();
    void selectAddress();
    void didTabOnAddAddress() { }

    void didLoadAddresses(int count) override;
    void didDeleteAddress(int index) override;
    void confirmAddressDeletion(int index) override;
    void editAddress(const AddressModel& address) override;
    void showApiError(const CustomAPIError& error) override;
    void didSaveAddress() override;
    void didTapDelete(AddressTableViewCell* cell) override;
    void didTapEdit(AddressTableViewCell* cell) override;

protected:
    void viewDidLoad() override;

private:
    void reloadRows();
    int rowOf(AddressTableViewCell* cell) const;
    void openEditor(const std::optional<AddressModel>& address);

    AddressesPresenter* addressesPresenter = nullptr;
    QListWidget* table = nullptr;
    TavroButton* addButton = nullptr;
};
