#include "trips/ReviewsVC.h"

ReviewsVC::ReviewsVC(const QString& title, const QColor& statusColor)
    : ViewControllerWithTitle(title, statusColor)
{
}
