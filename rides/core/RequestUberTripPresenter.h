#pragma once

#include "app/core/ScreenRef.h"
#include "net/Parameters.h"
#include "rides/core/RequestUberTripPresenterDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QObject>
#include <optional>

class CustomAPIError;

// The ride request screen's presenter: posts the instant trip offer, keeps the trip the
// server made of it, opens the driver search and cancels the offer on request.
class RequestUberTripPresenter : public QObject {
public:
    // The screen is held weakly; trip is a pending offer, if any.
    explicit RequestUberTripPresenter(QObject* screen,
        std::optional<TripDetailsCodableModel> trip = std::nullopt, QObject* parent = nullptr);

    std::optional<TripDetailsCodableModel> trip;

    void requestTrip(const Parameters& parameters);
    void cancelOffer(qint64 offerTripId);

private:
    RequestUberTripPresenterDelegate* screen() const;
    void fail(const CustomAPIError& error);

    ScreenRef<RequestUberTripPresenterDelegate> delegate;
};
