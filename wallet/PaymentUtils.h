#pragma once

#include "platform/CheckoutSettings.h"

#include <QString>
#include <optional>

class ViewController;

// The one way card checkouts are set up, and the checkout's result alert.
class PaymentUtils {
public:
    static inline const QString shopperResultURL
        = QStringLiteral("com.kestrun.Tavro.payments://result");
    static inline const QString requestorAppURL = QStringLiteral("com.kestrun.Tavro.payments");

    // The brand alone when one is given, else the current GatewayConfig brands.
    static CheckoutSettings checkoutSettings(const std::optional<QString>& brand);
    // "Failure" (in every language) with the message and a localized "ok".
    static void showResult(ViewController* on, const std::optional<QString>& message);
};
