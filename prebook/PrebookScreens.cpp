/*
 * Registers functions that create or update the prebooking screens, so callers go through Screens
 * without including these classes. Until install has run, these entries are not filled from here.
 */
#include "prebook/PrebookScreens.h"

#include "app/Screens.h"
#include "prebook/OfferTripPopupVC.h"
#include "prebook/PassengerOffersVC.h"
#include "prebook/PrebookingTripDateTimeVC.h"
#include "prebook/PrebookingTripDetailsVC.h"

void PrebookScreens::install()
{
    Screens::prebook.passengerOffers = [](const QString& title, const QColor& colour) {
        return new PassengerOffersVC(title, colour);
    };
    Screens::prebook.prebookingTripDetails
        = [](qint64 tripId) { return new PrebookingTripDetailsVC(tripId); };
    Screens::prebook.offerTripPopup
        = [](const QList<OfferTripCodableModel>& offers, QObject* delegate) {
              auto* popup = new OfferTripPopupVC(offers);
              // Set before the popup is returned, so the delegate is in place by the time the
              // caller can present it.
              popup->delegate = delegate;
              return popup;
          };
    Screens::prebook.updateOfferTripPopup
        = [](ViewController* screen, const QList<OfferTripCodableModel>& offers) {
              // A null or different screen gives false, which tells the caller that no popup took
              // the offers.
              auto* open = qobject_cast<OfferTripPopupVC*>(screen);
              if (open)
                  open->update(offers);
              return open != nullptr;
          };
    Screens::prebook.prebookingTripDateTime
        = [](const std::shared_ptr<PreboookingRequestModel>& model) {
              return new PrebookingTripDateTimeVC(model);
          };
}
