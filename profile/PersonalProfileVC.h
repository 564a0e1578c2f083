#pragma once

#include "app/ViewControllerWithTitle.h"

// The personal profile (rows of PersonalProfileItemType).
class PersonalProfileVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    PersonalProfileVC(const QString& titleKey, const QColor& statusColor);
};
