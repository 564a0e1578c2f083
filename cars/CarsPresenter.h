#pragma once

#include "app/core/ScreenRef.h"
#include "cars/core/CarsModel.h"

#include <QList>
#include <QObject>
#include <optional>

class CarsPresenterDelegate;

// The captain's cars and the requests that list, delete them and choose the default.
// Replies find their car by the id they were sent for, so a list refreshed meanwhile is
// never acted on at the wrong row.
class CarsPresenter : public QObject {
public:
    explicit CarsPresenter(QObject* parent = nullptr);

    // The screen, held weakly.
    void setDelegate(QObject* screen) { delegate = ScreenRef<CarsPresenterDelegate>(screen); }

    void getAllCars();
    void deleteCar(qint64 carId, int index);
    void setDefaultCar(qint64 carId, int index);
    // Takes only the category of car into the stored car with its id (else at index).
    void updateCarCategory(const CarsModel& car, int index);

    // The rows of the table, in server order.
    QList<CarsModel> listItems;

private:
    std::optional<int> indexOf(qint64 carId) const;
    void handleRequestError(const QString& message, qint64 carId, bool reconfigure);
    void storeDefaultCar(const CarsModel& car);

    CarsPresenterDelegate* view() const;

    ScreenRef<CarsPresenterDelegate> delegate;
};
