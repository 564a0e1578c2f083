#pragma once

#include "app/ViewControllerWithTitle.h"

// The contact form.
class ContactusVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    ContactusVC(const QString& titleKey, const QColor& statusColor);
};
