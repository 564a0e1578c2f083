#pragma once

#include "platform/Location.h"

#include <QString>
#include <optional>

// What the captain home does for its presenter and for the captain trip loop. The
// loader and error calls are optional for a screen: their defaults do nothing.
class DriverMainPresenterDelegate {
public:
    virtual ~DriverMainPresenterDelegate() = default;

    // The availability switch: its state and label.
    virtual void showAvailability(bool isAvailable) = 0;
    virtual void centerMapOnUserLocation(const Location& location) = 0;
    virtual void setCurrentTripButtonHidden(bool hidden) = 0;
    // The queue card: the cancel area is visible exactly when hasPlace; an absent number
    // shows the hint only.
    virtual void showQueue(bool hasPlace, std::optional<qint64> queueNumber) = 0;
    // Turns the card's refresh and cancel buttons back on.
    virtual void enableQueueButtons() = 0;
};
