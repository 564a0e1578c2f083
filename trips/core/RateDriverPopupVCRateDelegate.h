#pragma once

// What the rating popup tells whoever opened it; the popup never dismisses itself.
class RateDriverPopupVCRateDelegate {
public:
    virtual ~RateDriverPopupVCRateDelegate() = default;
    // The server accepted the rating.
    virtual void didSubmitRating() = 0;
    // The dimmed area around the card was touched.
    virtual void didTapOutsidePopup() = 0;
};
