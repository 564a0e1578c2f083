#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "maps/core/AddressModel.h"

// The view of an AddressesPresenter.
class AddressesPresenterDelegate : public CustomApiErrorDelegate {
public:
    // The list was loaded; count is the length of the presenter's addresses now.
    virtual void didLoadAddresses(int count) = 0;
    // The address shown at index was deleted and is gone from the list.
    virtual void didDeleteAddress(int index) = 0;
    // Ask the user to confirm deleting the address at index (also selectedIndex).
    virtual void confirmAddressDeletion(int index) = 0;
    virtual void editAddress(const AddressModel& address) = 0;
};
