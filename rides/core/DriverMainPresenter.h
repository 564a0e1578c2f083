#pragma once

#include "app/core/ScreenRef.h"
#include "rides/core/DriverMainPresenterDelegate.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QObject>
#include <optional>

// The captain home's presenter: availability (switched on only after the owner's
// biometric confirmation), the airport queue card, and the captain trip loop, which
// it joins to its screen and starts on creation.
class DriverMainPresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly: it is called only while it lives.
    explicit DriverMainPresenter(QObject* screen, QObject* parent = nullptr);

    // The captain's started trip as the loop last read it.
    std::optional<TripDetailsCodableModel> currentTrip;

    DriverMainPresenterDelegate* screen() const;
    // The screen's loader and error banner.
    LoaderErrorDelegate& feedback() const { return view.feedback(); }

    void start();
    void setAvailability(bool on);
    void enableAcceptOfferTrips(bool value);

    // The card's register button: the owner's confirmation first.
    void registerInQueue();
    // The card's refresh button. Re-posting a held place needs no confirmation; without
    // a place it is a registration, whose refusal turns the buttons back on.
    void refreshQueue(bool cardHoldsPlace);
    void showQueueNumber(bool hasPlace, std::optional<qint64> placeNumber, bool isNil);
    void showQueueError(const QString& message);
    void removeReservedPlace();

private:
    void confirmOwner(std::function<void()> confirmed, bool reenableOnRefusal);
    void refuse(const QString& key, bool reenable);

    ScreenRef<DriverMainPresenterDelegate> view;
};
