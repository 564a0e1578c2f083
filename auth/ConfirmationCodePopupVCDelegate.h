/*
 * Receives the code entered in the popup, with the item it confirms.
 */
#pragma once

#include "auth/core/VerifyUserItemType.h"

#include <QString>

class ConfirmationCodePopupVCDelegate {
public:
    virtual ~ConfirmationCodePopupVCDelegate() = default;
    virtual void didEnterCode(const QString& code, VerifyUserItemType type) = 0;
};
