#pragma once

#include "app/PendingScreen.h"

// Profile editing.
class EditProfileVC : public PendingScreen {
    Q_OBJECT
public:
    EditProfileVC(const QString& titleKey, const QColor& statusColor);
};
