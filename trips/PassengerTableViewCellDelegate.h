#pragma once

#include "trips/core/DriverActionOnPassenger.h"

class PassengerTableViewCell;

// Told of a button tap in a passenger row.
class PassengerTableViewCellDelegate {
public:
    virtual ~PassengerTableViewCellDelegate() = default;
    virtual void cellDidTapAction(PassengerTableViewCell* cell, DriverActionOnPassenger action) = 0;
};
