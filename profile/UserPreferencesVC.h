#pragma once

#include "app/PendingScreen.h"

// Travel preferences.
class UserPreferencesVC : public PendingScreen {
    Q_OBJECT
public:
    UserPreferencesVC(const QString& titleKey, const QColor& statusColor);
};
