#pragma once

#include "auth/core/UserModel.h"

#include <QString>
#include <optional>

// What the add-passenger screen does for its presenter. The loader and error calls
// are optional for a screen: their defaults do nothing.
class AddPassengerReservationPresenterDelegate {
public:
    virtual ~AddPassengerReservationPresenterDelegate() = default;

    virtual void showCost(qint64 seats, double cost) = 0;
    virtual void showPassengerForm(const std::optional<UserModel>& passenger, bool isNewUser) = 0;
    virtual void showSearch() = 0;
    virtual void reservationAdded() = 0;
};
