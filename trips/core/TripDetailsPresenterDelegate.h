#pragma once

#include "net/CustomAPIError.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// What a trip details presenter tells its screen. The loader and error calls are
// optional for a screen: their defaults do nothing.
class TripDetailsPresenterDelegate {
public:
    virtual ~TripDetailsPresenterDelegate() = default;

    // Redraw from the presenter's trip record.
    virtual void reloadTripDetails() = 0;
    // The inputs of the action rules, in this order.
    virtual void updateActionButtons(std::optional<qint64> tripStatusId,
        std::optional<qint64> tripTypeId, qint64 availableSeats, bool isRated,
        std::optional<qint64> viewerReservationStatusId, std::optional<bool> isDriverArrived,
        std::optional<qint64> reservationPassengerId, std::optional<qint64> captainId,
        std::optional<bool> isPassengerAddCompliant)
        = 0;

    virtual void showLoader() { }
    virtual void dismissLoader() { }
    virtual void showErrorWithMessage(const QString& message) { Q_UNUSED(message) }
    // The trip could not be loaded and none is shown: the screen shows the failure
    // instead of an empty record. By default, the error's message.
    virtual void showLoadFailure(const CustomAPIError& error)
    {
        showErrorWithMessage(error.message());
    }
};
