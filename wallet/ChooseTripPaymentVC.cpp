#include "wallet/ChooseTripPaymentVC.h"

ChooseTripPaymentVC::ChooseTripPaymentVC(
    const QColor& statusColor, const QString& titleKey, TourPaymentPromoPresenter* presenter)
    : ViewControllerWithTitle(titleKey, statusColor)
    , paymentPresenter(presenter)
{
}
