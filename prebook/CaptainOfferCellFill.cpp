/*
 * Copies an offer into a row view, with an empty name, a zero price or zero trips where the offer
 * has no value.
 */
#include "prebook/CaptainOfferCellFill.h"

#include "prebook/core/CaptainOfferCellView.h"
#include "prebook/core/PrebookingOffer.h"
#include "ui/PriceFormat.h"

void fill(CaptainOfferCellView& cell, const PrebookingOffer& offer)
{
    const TripDriverModel captain = offer.driver.value_or(TripDriverModel {});
    cell.showPrice(formatPrice(offer.offerCostWithCommission.value_or(0)));
    cell.showCaptainName(captain.name.value_or(QString()));
    cell.showCaptainImage(captain.profilePhoto);
    // Zero means no rate: 0 is passed on as nullopt, 4.5 as 4.5.
    const double rate = captain.totalRate.value_or(0);
    cell.showRate(rate > 0 ? std::optional<double>(rate) : std::nullopt);
    cell.showTripsCount(captain.totalCount.value_or(0));
    cell.hideButtons(offer.prebookingOfferStatusId == 2);
}
