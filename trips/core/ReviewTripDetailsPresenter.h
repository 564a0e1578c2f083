#pragma once

#include "app/core/ScreenRef.h"
#include "net/Parameters.h"
#include "platform/PriceModel.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QList>
#include <QObject>

class ReviewTripDetailsPresenterDelegate;

// The review of a carpool trip the captain is about to publish: its bill rows, and
// the request that publishes it.
class ReviewTripDetailsPresenter : public QObject {
    Q_OBJECT
public:
    explicit ReviewTripDetailsPresenter(
        const TripDetailsCodableModel& tripDetails, QObject* parent = nullptr);

    const TripDetailsCodableModel tripDetails;
    // The review screen, held weakly.
    void setDelegate(QObject* screen)
    {
        delegate = ScreenRef<ReviewTripDetailsPresenterDelegate>(screen);
    }

    // Seat price, expected income, seats, back-seat passengers, distance.
    QList<PriceModel> priceRows() const;
    // The "AddTrip" body: only the values the trip holds.
    Parameters addTripParameters() const;
    // Publishes the trip. While one request runs a further call sends nothing, so a
    // double tap publishes one trip.
    void addTrip();
    bool isSending() const { return sending; }

private:
    void didAddTrip(const std::optional<TripDetailsCodableModel>& trip);
    ScreenRef<ReviewTripDetailsPresenterDelegate> delegate;
    bool sending = false;
};
