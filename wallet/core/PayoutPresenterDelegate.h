#pragma once

#include <QString>

// The payout screen as its presenter sees it; the loader and the error banner go
// through the screen's loader and error operations.
class PayoutPresenterDelegate {
public:
    virtual ~PayoutPresenterDelegate() = default;
    virtual void showBalance(double amount) = 0;
    // The amount's problem in the red label under the field.
    virtual void showAmountError(const QString& message) = 0;
    virtual void showCodePopup(const QString& phoneNumber) = 0;
};
