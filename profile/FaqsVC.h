#pragma once

#include "app/ViewControllerWithTitle.h"

// Questions and answers.
class FaqsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    FaqsVC(const QString& titleKey, const QColor& statusColor);
};
