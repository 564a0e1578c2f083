#include "prebook/OfferTripPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

OfferTripPopupVC::OfferTripPopupVC(const QList<OfferTripCodableModel>& offers)
    : PendingScreen(QString(), AppColors::background())
    , current(offers)
{
}

void OfferTripPopupVC::update(const QList<OfferTripCodableModel>& offers)
{
    current = offers;
}
