#include "prebook/PassengerOffersVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

PassengerOffersVC::PassengerOffersVC(const QString& titleKey, const QColor& statusColor)
    : PendingScreen(L(titleKey), statusColor)
{
}
