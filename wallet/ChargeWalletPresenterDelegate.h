#pragma once

#include <QString>

class ViewController;

// The top-up screen as its presenter sees it; loader and errors go through the
// screen's loader and error operations.
class ChargeWalletPresenterDelegate {
public:
    virtual ~ChargeWalletPresenterDelegate() = default;
    virtual void showSuccess(const QString& message) = 0;
    // Shows the gateway checkout made for a valid amount.
    virtual void openCheckout(ViewController* checkout) = 0;
};
