#pragma once

#include "app/core/CustomApiErrorDelegate.h"

// The view of an AddAddressPresenter.
class AddAddressPresenterDelegate : public CustomApiErrorDelegate {
public:
    // The server stored the address.
    virtual void addressSaved() = 0;
};
