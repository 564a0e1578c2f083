/*
 * Receives the confirmed verification method; the popup reaches it by dynamic_cast from a QObject.
 */
#pragma once

#include "auth/core/VerificationMethodType.h"

class SelectVerificationMethodPopupDelegate {
public:
    virtual ~SelectVerificationMethodPopupDelegate() = default;
    virtual void didSelectVerificationMethod(VerificationMethodType method) = 0;
};
