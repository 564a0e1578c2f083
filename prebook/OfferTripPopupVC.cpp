#include "prebook/OfferTripPopupVC.h"

OfferTripPopupVC::OfferTripPopupVC(const QList<OfferTripCodableModel>& offers)
    : BasePopupWithoutDismissVC()
    , current(offers)
{
}

void OfferTripPopupVC::update(const QList<OfferTripCodableModel>& offers)
{
    current = offers;
}
