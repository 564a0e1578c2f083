#pragma once

#include "app/core/AnyPickerItem.h"
#include "app/core/ScreenRef.h"
#include "cars/core/CarsModel.h"
#include "maps/core/Legs.h"
#include "platform/Location.h"
#include "rides/core/TripCostCalculatorResponse.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

class CreatCarpoolingTripView;
class CustomAPIError;

// The logic behind the captain's carpool trip form: the cars and seats, the start,
// the two points and their route, the server's price, and the checks before the
// review. It sends no creation request; the review does, with the record handed over.
class CreatCarpoolingTripPresenter : public QObject {
    Q_OBJECT
public:
    // A start is accepted this far ahead of now at the least.
    static constexpr int minimumLeadSeconds = 120;

    // The form is held weakly: a QObject that is a CreatCarpoolingTripView.
    CreatCarpoolingTripPresenter(QObject* form,
        const std::optional<Location>& currentDriverLocation, QObject* parent = nullptr);

    QList<CarsModel> cars;
    std::optional<CarsModel> selectedCar;
    QList<AnyPickerItem> carSeatsCount;
    std::optional<AnyPickerItem> selectedSeats;
    // Which point a place from the place search sets: the pickup (true) or the drop-off.
    bool isStartLocation = true;
    std::optional<Location> fromPlaceMark;
    std::optional<Location> toPlaceMark;
    std::optional<double> realPriceWithoutCommission;

    const std::optional<TripCostCalculatorResponse>& tripCalculator() const { return calculator; }
    const std::optional<QDateTime>& expectedEndDate() const { return endDate; }
    const std::optional<QDateTime>& startDate() const { return day; }
    const std::optional<QDateTime>& startTime() const { return time; }
    const std::optional<QDateTime>& startDateTime() const { return start; }
    const std::optional<Legs>& googleLegs() const { return leg; }

    void setStartDate(const std::optional<QDateTime>& date);
    void setStartTime(const std::optional<QDateTime>& date);

    // The route between the two points, when both are set.
    void fetchRoute();
    void selectCar(const std::optional<AnyPickerItem>& item);
    void selectSeats(const std::optional<AnyPickerItem>& item);
    // A net seat price that reads as a whole decimal number asks for a new price.
    void seatPriceChanged(const std::optional<QString>& text);
    void reviewTrip(const QString& fromCaption, const QString& toCaption,
        const QString& tripDescription, bool isThreePassengersInBack);

private:
    CreatCarpoolingTripView* form() const;
    void showError(const QString& message);
    void showLoader();
    void dismissLoader();

    void loadCars();
    void checkStart();
    void rejectStart();
    void setStartDateTime(const std::optional<QDateTime>& date);
    void setTripCalculator(const std::optional<TripCostCalculatorResponse>& reply);
    // Forgets the held price of another car or route, keeping the net seat price.
    void dropHeldPrice();
    void setGoogleLegs(const std::optional<Legs>& newLeg);
    void clearRoute();
    void updateArrival();
    void calculateCost();
    void updateSeatChoices();

    ScreenRef<CreatCarpoolingTripView> view;
    std::optional<TripCostCalculatorResponse> calculator;
    std::optional<QDateTime> endDate;
    std::optional<QDateTime> day;
    std::optional<QDateTime> time;
    std::optional<QDateTime> start;
    std::optional<Legs> leg;
};
