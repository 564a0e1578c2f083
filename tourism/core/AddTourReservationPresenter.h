#pragma once

#include "app/core/ScreenRef.h"
#include "platform/Location.h"
#include "tourism/core/TourTripRequest.h"

#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

class AddTourReservationPresenterDelegate;

// Turns the pickup point, the guide and the chosen places into the booking parameters.
class AddTourReservationPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly.
    AddTourReservationPresenter(
        QObject* screen, std::shared_ptr<TourTripRequest> request, QObject* parent = nullptr);

    std::optional<Location> fromPlaceMark;
    std::optional<QString> fromCaption;
    const std::shared_ptr<TourTripRequest> tourGuideRequest;

    // The parameters for the next step; nothing without a point or the guide's user id.
    std::optional<QVariantMap> parameters() const;
    void submit();

private:
    ScreenRef<AddTourReservationPresenterDelegate> screen;
};
