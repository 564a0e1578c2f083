#include "cars/core/EditCarCategoryPresenter.h"

#include "cars/core/EditCarCategoryPresenterDelegate.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"

EditCarCategoryPresenter::EditCarCategoryPresenter(const CarsModel& car, QObject* screen)
    : QObject(screen)
    , selectedCar(car)
    , delegate(screen)
{
}

void EditCarCategoryPresenter::getCategories()
{
    if (EditCarCategoryPresenterDelegate* screen = delegate.get())
        screen->showLoader();
    requestModel<QList<CarCategoryModel>>(
        DriverCarRoutes::GetCarCategoriesWithPriority(), this,
        [this](const AnyModel& reply) {
            if (EditCarCategoryPresenterDelegate* screen = delegate.get())
                screen->dismissLoader();
            const std::optional<QList<CarCategoryModel>> list = reply.as<QList<CarCategoryModel>>();
            if (!list)
                return;
            categories = *list;
            if (EditCarCategoryPresenterDelegate* screen = delegate.get()) {
                screen->updateEmptyState(categories.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError(CustomAPIError::notFound))
                        : std::nullopt);
            }
        },
        [this](const CustomAPIError& error) {
            categories.clear();
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            if (!screen)
                return;
            screen->dismissLoader();
            screen->showApiError(error);
        });
}

void EditCarCategoryPresenter::changeCategory(qint64 carId, qint64 categoryId)
{
    if (EditCarCategoryPresenterDelegate* screen = delegate.get())
        screen->showLoader();
    requestModel<CarsModel>(
        DriverCarRoutes::ChangeCarCategory(carId, categoryId), this,
        [this](const AnyModel& reply) {
            if (EditCarCategoryPresenterDelegate* screen = delegate.get())
                screen->dismissLoader();
            const std::optional<CarsModel> car = reply.as<CarsModel>();
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            if (!car || !screen)
                return;
            screen->carCategoryChanged(*car);
        },
        [this](const CustomAPIError& error) {
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            if (!screen)
                return;
            screen->dismissLoader();
            screen->showErrorWithMessage(error.message());
        });
}
