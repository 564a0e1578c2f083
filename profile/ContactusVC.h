#pragma once

#include "app/PendingScreen.h"

// The contact form.
class ContactusVC : public PendingScreen {
    Q_OBJECT
public:
    ContactusVC(const QString& titleKey, const QColor& statusColor);
};
