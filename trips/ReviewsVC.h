#pragma once

#include "app/PendingScreen.h"

// The user's received ratings and reviews.
class ReviewsVC : public PendingScreen {
    Q_OBJECT
public:
    ReviewsVC(const QString& title, const QColor& statusColor);
};
