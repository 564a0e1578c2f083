#pragma once

// Receives the chosen trip payment.
class ChooseTripPaymentVCDelegate {
public:
    virtual ~ChooseTripPaymentVCDelegate() = default;
    virtual void didChoosePayment() = 0;
};
