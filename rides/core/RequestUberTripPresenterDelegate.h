#pragma once

#include <QString>

// What the ride request screen does for its presenter. The loader and error calls are
// optional for a screen: their defaults do nothing.
class RequestUberTripPresenterDelegate {
public:
    virtual ~RequestUberTripPresenterDelegate() = default;

    // Presents the driver search popup over the full screen, cover-vertical, with the
    // screen as its delegate.
    virtual void presentSearchDriverPopup() = 0;
};
