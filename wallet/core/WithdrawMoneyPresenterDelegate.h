#pragma once

#include <QString>

// The bank withdrawal screen as its presenter sees it; loader and alerts go through
// the screen's loader and error operations.
class WithdrawMoneyPresenterDelegate {
public:
    virtual ~WithdrawMoneyPresenterDelegate() = default;
    virtual void withdrawSucceeded() = 0;
    virtual void showBankName(const QString& name) = 0;
    virtual void showIban(const QString& iban) = 0;
};
