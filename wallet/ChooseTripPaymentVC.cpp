#include "wallet/ChooseTripPaymentVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChooseTripPaymentVC::ChooseTripPaymentVC(
    const QColor& statusColor, const QString& titleKey, TourPaymentPromoPresenter* presenter)
    : PendingScreen(L(titleKey), statusColor)
    , paymentPresenter(presenter)
{
}
