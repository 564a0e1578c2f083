#pragma once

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
    EditCarCategoryPresenter(const CarsModel& car, QObject* parent = nullptr);

    // The screen that owns this presenter; it outlives every callback.
    EditCarCategoryVC* delegate = nullptr;
    QList<CarCategoryModel> categories;
    std::optional<CarCategoryModel> selectedCategory;
    CarsModel selectedCar;

    void getCategories();
    void changeCategory(qint64 carId, qint64 categoryId);
};
