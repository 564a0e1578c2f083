#pragma once

#include "prebook/core/PreboookingRequestModel.h"

#include <memory>

// The ride request screen under the fare picker: it takes the priced request back.
class PickCarPopupVCDelegate {
public:
    virtual ~PickCarPopupVCDelegate() = default;
    virtual void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model) = 0;
};
