#pragma once

// Told when the add screen's address was stored.
class AddAddressVCDelegate {
public:
    virtual ~AddAddressVCDelegate() = default;
    virtual void didSaveAddress() = 0;
};
