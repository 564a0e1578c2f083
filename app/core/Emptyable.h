#pragma once

#include "net/CustomAPIError.h"

#include <optional>

// A list screen told whether its list has content (nothing) or is empty for the
// given reason; it answers with its list's setEmptyView.
class Emptyable {
public:
    virtual ~Emptyable() = default;
    virtual void updateEmptyState(const std::optional<CustomAPIError>& error) = 0;
};
