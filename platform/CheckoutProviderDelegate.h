#pragma once

#include "platform/CheckoutSettings.h"
#include "platform/CheckoutTransaction.h"

#include <QtGlobal>

class QObject;

// What the checkout asks of the app while a card payment runs.
class CheckoutProviderDelegate {
public:
    virtual ~CheckoutProviderDelegate() = default;
    // Before a transaction is sent: the app may change its checkout id or abort it.
    virtual void checkoutProviderContinueSubmitting(CheckoutTransaction& transaction, bool& abort)
    {
        Q_UNUSED(transaction);
        abort = false;
    }
    virtual ThreeDSConfig threeDSConfigRequired() { return {}; }
    // Where the card issuer's confirmation goes: a navigation controller to push it on,
    // or nullptr to show it over the top-most screen.
    virtual QObject* threeDSChallengeRequired() { return nullptr; }
    virtual void browserDidFinish() { }
};
