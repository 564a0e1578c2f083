#pragma once

// The withdrawal methods screen as its presenter sees it: it opens the chosen method.
class WithdrawTypesPresenterDelegate {
public:
    virtual ~WithdrawTypesPresenterDelegate() = default;
    virtual void openBankWithdrawal() = 0;
    virtual void openPayout() = 0;
};
