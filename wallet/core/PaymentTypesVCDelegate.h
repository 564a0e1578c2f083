#pragma once

#include "app/core/PaymentWay.h"

// Told the payment way chosen for a running checkout.
class PaymentTypesVCDelegate {
public:
    virtual ~PaymentTypesVCDelegate() = default;
    virtual void changePaymentWay(const PaymentWay& paymentWay) = 0;
};
