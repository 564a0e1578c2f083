#pragma once

#include "prebook/core/PreboookingRequestModel.h"

#include <QString>
#include <memory>

// What the date and time step does for its presenter.
class PrebookingTripDateTimePresenterDelegate {
public:
    virtual ~PrebookingTripDateTimePresenterDelegate() = default;

    // The request now carries its start and end: the car-category step comes next.
    virtual void presentPickCarPopup(const std::shared_ptr<PreboookingRequestModel>& model) = 0;
};
