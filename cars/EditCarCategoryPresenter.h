#pragma once

#include "app/core/ScreenRef.h"
#include "cars/core/CarCategoryModel.h"
#include "cars/core/CarsModel.h"

#include <QList>
#include <QObject>
#include <optional>

class EditCarCategoryPresenterDelegate;
class EditCarCategoryVC;

// The categories a car may take, the one chosen, and the change request.
class EditCarCategoryPresenter : public QObject {
    Q_OBJECT
public:
    // screen is the grid (held weakly), which also owns the presenter.
    EditCarCategoryPresenter(const CarsModel& car, QObject* screen);

    QList<CarCategoryModel> categories;
    std::optional<CarCategoryModel> selectedCategory;
    CarsModel selectedCar;

    void getCategories();
    void changeCategory(qint64 carId, qint64 categoryId);

private:
    ScreenRef<EditCarCategoryVC> delegate;
};
