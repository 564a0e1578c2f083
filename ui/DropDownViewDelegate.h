#pragma once

#include "ui/DropDownType.h"

#include <optional>

class DropDownViewDelegate {
public:
    virtual ~DropDownViewDelegate() = default;
    // The drop-down of this type was tapped; hosts set the type before the delegate.
    virtual void dropDownViewDidTap(std::optional<DropDownType> type) = 0;
};
