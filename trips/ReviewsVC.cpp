#include "trips/ReviewsVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ReviewsVC::ReviewsVC(const QString& title, const QColor& statusColor)
    : PendingScreen(title, statusColor)
{
}
