#pragma once

#include "app/core/ScreenRef.h"
#include "auth/core/UserModel.h"
#include "carpool/core/AddPassengerReservationPresenterDelegate.h"
#include "net/Parameters.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QObject>
#include <optional>

// The captain's reservation for a passenger on his trip: the passenger found by phone
// (or a new one), the seats within the trip's free seats and their cost.
class AddPassengerReservationPresenter : public QObject {
public:
    // The screen is held weakly.
    AddPassengerReservationPresenter(QObject* screen,
        const std::optional<TripDetailsCodableModel>& trip, QObject* parent = nullptr);

    std::optional<TripDetailsCodableModel> trip;
    qint64 bookedSeats = 1;
    double totalCost = 0;
    // The registered passenger the search found; none for a new passenger.
    std::optional<UserModel> passenger;
    // A reservation is on its way: another tap sends nothing until it is answered.
    bool isSending = false;

    // One seat's price: the trip's real cost, 0 without one.
    double seatPrice() const;
    void updateCost();
    void increaseSeats();
    void decreaseSeats();
    void searchPassenger(const QString& regionCode, const QString& phone);
    // isMale is nothing when no gender choice shows.
    void addReservation(const std::optional<QString>& name, const std::optional<QString>& email,
        const QString& regionCode, const QString& phoneKey, const QString& phone,
        std::optional<bool> isMale);
    void resetSearch();

private:
    AddPassengerReservationPresenterDelegate* screen() const;
    void sendReservation(const Parameters& parameters);
    void fail(const QString& message);

    ScreenRef<AddPassengerReservationPresenterDelegate> delegate;
};
