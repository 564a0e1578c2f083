#pragma once

#include "app/PendingScreen.h"

// The identity-document upload screen.
class UploadIdentityVC : public PendingScreen {
    Q_OBJECT
public:
    UploadIdentityVC(const QString& titleKey, const QColor& statusColor);
};
