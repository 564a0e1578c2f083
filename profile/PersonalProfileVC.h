#pragma once

#include "app/PendingScreen.h"

// The personal profile (rows of PersonalProfileItemType).
class PersonalProfileVC : public PendingScreen {
    Q_OBJECT
public:
    PersonalProfileVC(const QString& titleKey, const QColor& statusColor);
};
