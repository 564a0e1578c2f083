#pragma once

// The screen a promo-code popup belongs to; nothing adopts it yet.
class PromoCodePopupVCDelegate {
public:
    virtual ~PromoCodePopupVCDelegate() = default;
};
