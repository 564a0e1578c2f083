#pragma once

#include "app/core/ScreenRef.h"
#include "maps/AddressesPresenterDelegate.h"
#include "maps/core/AddressModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class LocationTableViewCell;

// Loads the user's saved addresses and deletes one, for the address list and the
// location chooser. Holds its view weakly; a reply after the presenter is gone does
// nothing.
class AddressesPresenter : public QObject {
    Q_OBJECT
public:
    // view must be an AddressesPresenterDelegate; it may also answer the loader calls.
    explicit AddressesPresenter(QObject* view, QObject* parent = nullptr);

    ScreenRef<AddressesPresenterDelegate> delegate;
    int page = 0;
    std::optional<int> selectedIndex;

    const QList<AddressModel>& addresses() const { return list; }
    void setAddresses(const QList<AddressModel>& addresses);

    // requestAddresses on a later turn of the main loop, where replies are handled.
    void requestOnBackgroundQueue(int page);
    void requestAddresses(int page);
    // Deletes the address with this id, shown at index when asked.
    void deleteAddress(qint64 addressId, int index);
    // Title and caption of one row; nothing for a row outside the list.
    void configureCell(LocationTableViewCell* cell, int index) const;

Q_SIGNALS:
    // Every change of addresses().
    void addressesChanged();

private:
    AddressesPresenterDelegate* view() const;
    void showLoader() const;
    void dismissLoader() const;

    QList<AddressModel> list;
};
