#pragma once

#include "app/ViewControllerWithTitle.h"

// Travel preferences.
class UserPreferencesVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    UserPreferencesVC(const QString& titleKey, const QColor& statusColor);
};
