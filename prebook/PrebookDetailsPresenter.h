#pragma once

#include "app/core/ScreenRef.h"
#include "trips/core/TripDetailsPresenter.h"

#include <optional>

class CaptainOfferCellView;
class DriverAddPrebookingOfferView;
class DriverPrebookingOfferView;
class PrebookDetailsPresenterDelegate;
class PrebookingTripDetailsView;
struct PrebookingOffer;
class PrebookingTripRoutes;

// Drives a prebooked trip request for both sides: the passenger accepts or rejects the
// captains' offers or cancels his request; a captain offers a price within the limit
// after a cost preview, and withdraws his own offer.
class PrebookDetailsPresenter : public TripDetailsPresenter {
    Q_OBJECT
public:
    explicit PrebookDetailsPresenter(std::optional<qint64> tripId, QObject* parent = nullptr);

    // The screen, held weakly; it answers the view protocols it adopts.
    void setPrebookingDelegate(QObject* screen);
    PrebookDetailsPresenterDelegate* prebookingDelegate() const;

    std::optional<double> driverFees;
    double maxCost = 0;

    // Decides the two buttons from the user's role, then asks the screen to redraw.
    void updateActions() override;

    // The highest price a captain may offer on this trip.
    double maxOfferCost() const;
    // false asks for the passenger's price of driverFees, true sends it as the offer.
    void submitOffer(bool send);
    void acceptOffer(int row);
    void rejectOffer(int row);
    void deleteOffer(std::optional<qint64> offerId);
    void cancelTrip(std::optional<qint64> tripId);
    void openTripDetails();

    void configureAddOfferView(DriverAddPrebookingOfferView& view) const;
    void configureMyOfferView(DriverPrebookingOfferView& view) const;
    void configureOfferCell(CaptainOfferCellView& cell, int row) const;

    // Whether the current user asked for this trip (both ids present and equal).
    bool isTripPassenger() const;
    // The current user's offer on this trip, if he has one.
    std::optional<PrebookingOffer> ownOffer() const;

private:
    std::optional<qint64> offerIdAt(int row) const;
    void sendOfferAction(const PrebookingTripRoutes& route);
    // The trip status for the captain's panels: 1 when absent, none when unknown.
    bool isOpenForOffers() const;

    ScreenRef<PrebookDetailsPresenterDelegate> prebookingScreen;
    ScreenRef<PrebookingTripDetailsView> buttons;
};
