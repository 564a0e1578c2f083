#pragma once

// The carpool trip review screen as its presenter sees it (the loader and the errors are
// every screen's own).
class ReviewTripDetailsPresenterDelegate {
public:
    virtual ~ReviewTripDetailsPresenterDelegate() = default;

    // The trip is published: the success popup shows over the screen.
    virtual void showTripCreated() = 0;
};
