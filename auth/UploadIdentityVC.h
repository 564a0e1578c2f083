#pragma once

#include "app/ViewControllerWithTitle.h"

// The identity-document upload screen.
class UploadIdentityVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    UploadIdentityVC(const QString& titleKey, const QColor& statusColor);
};
