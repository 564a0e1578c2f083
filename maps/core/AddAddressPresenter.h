#pragma once

#include "app/core/ScreenRef.h"
#include "maps/core/AddAddressPresenterDelegate.h"
#include "maps/core/AddressModel.h"
#include "net/Parameters.h"

#include <QObject>
#include <QPointer>
#include <optional>

// Stores a new or an edited saved address for the add screen.
class AddAddressPresenter : public QObject {
    Q_OBJECT
public:
    // view must be an AddAddressPresenterDelegate; without an address, a new one.
    explicit AddAddressPresenter(QObject* view,
        const std::optional<AddressModel>& address = std::nullopt, QObject* parent = nullptr);

    ScreenRef<AddAddressPresenterDelegate> delegate;
    AddressModel address;

    // saveAddress on a later turn of the main loop, unless the presenter is gone.
    void saveOnBackgroundQueue(const Parameters& body);
    void saveAddress(const Parameters& body);

private:
    AddAddressPresenterDelegate* view() const;
};
