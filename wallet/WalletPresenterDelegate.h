#pragma once

#include "app/core/CustomApiErrorDelegate.h"
#include "app/core/Emptyable.h"

#include <QString>

// The wallet screen as its presenter sees it: errors and the empty state of the list,
// and the balance text.
class WalletPresenterDelegate : public CustomApiErrorDelegate, public Emptyable {
public:
    virtual void showBalanceText(const QString& text) { Q_UNUSED(text); }
};
