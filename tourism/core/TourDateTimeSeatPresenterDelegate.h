#pragma once

#include "app/core/CustomErrorDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <optional>

// The tour booking step as its presenter sees it.
class TourDateTimeSeatPresenterDelegate {
public:
    virtual ~TourDateTimeSeatPresenterDelegate() = default;
    // The booking went through (the reply may hold no trip record).
    virtual void tourBooked(const std::optional<TripDetailsCodableModel>& trip) = 0;
};
