#pragma once

#include "auth/core/VerifyUserItemType.h"

// The account verification list as its presenter sees it.
class VerifyUserView {
public:
    // A code is on its way: ask for it.
    virtual void presentCodePopup(VerifyUserItemType type) = 0;
    virtual void openUploadIdentity() = 0;
    // The current user changed: fill the rows again.
    virtual void reloadRows() = 0;
};
