#pragma once

// What the rows of the offer waiting popup report to it.
class OfferTripPopupDelegate {
public:
    virtual ~OfferTripPopupDelegate() = default;
    // The captain row's track (true) or trips (false) button.
    virtual void offerTripPopupDidChoose(bool track) = 0;
    // The no-captain row's button.
    virtual void offerTripPopupDidTapBack() = 0;
};
