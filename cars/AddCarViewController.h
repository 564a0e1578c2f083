#pragma once

#include "app/ViewControllerWithTitle.h"

// The captain's add-car form.
class AddCarViewController : public ViewControllerWithTitle {
    Q_OBJECT
public:
    AddCarViewController(const QString& titleKey, const QColor& statusColor);
};
