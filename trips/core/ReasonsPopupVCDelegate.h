#pragma once

#include <QtGlobal>

// Told of the cancellation reason the user confirmed.
class ReasonsPopupVCDelegate {
public:
    virtual ~ReasonsPopupVCDelegate() = default;
    virtual void didSelectReason(qint64 id) = 0;
};
