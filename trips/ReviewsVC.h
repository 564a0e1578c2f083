#pragma once

#include "app/ViewControllerWithTitle.h"

// The user's received ratings and reviews.
class ReviewsVC : public ViewControllerWithTitle {
    Q_OBJECT
public:
    ReviewsVC(const QString& title, const QColor& statusColor);
};
