#pragma once

#include "net/CustomAPIError.h"
#include "tourism/core/AreaModel.h"

#include <optional>

// The areas screen as its presenter sees it.
class TourismAreasPresenterDelegate {
public:
    virtual ~TourismAreasPresenterDelegate() = default;
    // The grid's empty state (none: the list has areas), then its reload.
    virtual void updateEmptyState(const std::optional<CustomAPIError>& error) = 0;
    virtual void showApiError(const CustomAPIError& error) = 0;
    // Opens the guides and programmes of the chosen area.
    virtual void openArea(const AreaModel& area) = 0;
};
