#pragma once

#include "carpool/core/PrebookingAndCarboolingTripsModel.h"
#include "prebook/core/PreboookingRequestModel.h"

#include <QString>
#include <memory>

// What the fare picker does for its presenter. The loader and error calls are optional
// for a screen: their defaults do nothing.
class PickCarPopupPresenterDelegate {
public:
    virtual ~PickCarPopupPresenterDelegate() = default;

    // The list, or its empty state for 0, reloaded.
    virtual void didLoadCategories(int count) = 0;
    // The priced instant-ride request, for the ride request screen.
    virtual void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>& model) = 0;
    // A prebooked route search's answer: the picker opens the carpool-or-prebook choice.
    virtual void showChooseTripType(const PrebookingAndCarboolingTripsModel& response,
        const std::shared_ptr<PreboookingRequestModel>& model)
    {
        Q_UNUSED(response)
        Q_UNUSED(model)
    }
};
