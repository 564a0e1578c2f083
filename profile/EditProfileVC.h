#pragma once

#include "app/ViewControllerWithTitle.h"

// Profile editing.
class EditProfileVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    EditProfileVC(const QString& titleKey, const QColor& statusColor);
};
