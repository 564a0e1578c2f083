#pragma once

// Told when the rating popup has sent a rating.
class RateDriverPopupVCRateDelegate {
public:
    virtual ~RateDriverPopupVCRateDelegate() = default;
    virtual void ratingSent() = 0;
};
