#pragma once

#include "app/core/PaymentWay.h"

#include <QString>

// What the gateway checkout tells the top-up screen.
class CheckoutVCDelegate {
public:
    virtual ~CheckoutVCDelegate() = default;
    // The checkout's close button.
    virtual void paymentCancelled(const PaymentWay& paymentWay) = 0;
    // No transaction, a transaction of another kind, or a failed status request.
    virtual void paymentFailed(const QString& message, const PaymentWay& paymentWay) = 0;
    // The server's payment status: true when paid.
    virtual void paymentSucceeded(bool status, const PaymentWay& paymentWay) = 0;
};
