#pragma once

#include "app/core/ScreenRef.h"
#include "net/CustomAPIError.h"
#include "platform/PriceModel.h"
#include "trips/core/TripDetailsCodableModel.h"
#include "trips/core/TripDetailsPresenterDelegate.h"

#include <QList>
#include <QObject>
#include <optional>

// Loads one trip record by id, keeps it, and reports the action inputs and the bill
// to its screen. The screen is held weakly: replies after it is gone do nothing to
// it, and replies after the presenter is gone do nothing at all.
class TripDetailsPresenter : public QObject {
    Q_OBJECT
public:
    explicit TripDetailsPresenter(std::optional<qint64> tripId, QObject* parent = nullptr);

    std::optional<TripDetailsCodableModel> tripDetails;
    std::optional<qint64> tripId;

    // The screen, held weakly.
    void setDelegate(QObject* screen);
    TripDetailsPresenterDelegate* delegate() const;

    // The bill rows for the current user.
    virtual QList<PriceModel> billRows() const;
    // Computes the nine rule inputs, tells the screen, then asks it to redraw.
    virtual void updateActions();

    void getTripDetails();

    // The viewer's own reservation: the trip's passenger reservation when both its
    // passenger id and the current user's id are present and equal.
    std::optional<ReservationForDrivers> ownReservation() const;

protected:
    // Completions of action requests.
    void reloadAfterAction();
    void showActionError(const CustomAPIError& error);
    // The details request failed: the failure, or its message over a shown record.
    void loadFailed(const CustomAPIError& error);

    void showLoader();
    void dismissLoader();
    void showError(const QString& message);

private:
    ScreenRef<TripDetailsPresenterDelegate> screen;
};
