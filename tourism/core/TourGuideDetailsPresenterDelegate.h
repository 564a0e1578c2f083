#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "tourism/core/TourTripRequest.h"

#include <QList>
#include <memory>

// The guide details screen as its presenter sees it.
class TourGuideDetailsPresenterDelegate : public CustomApiErrorDelegate {
public:
    // The detailed guide arrived with these places.
    virtual void placesLoaded(const QList<TourismRouteModel>& places) = 0;
    // Opens the pickup step with the request.
    virtual void openPickup(const std::shared_ptr<TourTripRequest>& request) = 0;
};
