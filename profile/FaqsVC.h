#pragma once

#include "app/PendingScreen.h"

// Questions and answers.
class FaqsVC : public PendingScreen {
    Q_OBJECT
public:
    FaqsVC(const QString& titleKey, const QColor& statusColor);
};
