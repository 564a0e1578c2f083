/*
 * Loads the car categories on offer and asks the server to move a car into one of them. Both
 * requests raise the loader first and take it down in the reply. A successful change reaches the
 * screen as the car the server returned; selectedCar isn't updated here.
 */
#include "cars/core/EditCarCategoryPresenter.h"

#include "cars/core/EditCarCategoryPresenterDelegate.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"

// The screen is both the QObject parent, which deletes this presenter along with itself, and the
// object behind the delegate.
EditCarCategoryPresenter::EditCarCategoryPresenter(const CarsModel& car, QObject* screen)
    : QObject(screen)
    , selectedCar(car)
    , delegate(screen)
{
}

void EditCarCategoryPresenter::getCategories()
{
    delegate.feedback().showLoader();
    requestModel<QList<CarCategoryModel>>(
        DriverCarRoutes::GetCarCategoriesWithPriority(), this,
        [this](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            const std::optional<QList<CarCategoryModel>> list = reply.as<QList<CarCategoryModel>>();
            // An unreadable reply leaves the earlier categories in place, while a readable empty
            // list replaces them and is shown as not found.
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
            // Cleared before the screen check, so old categories don't outlive a failed load.
            categories.clear();
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            if (!screen)
                return;
            delegate.feedback().dismissLoader();
            screen->showApiError(error);
        });
}

void EditCarCategoryPresenter::changeCategory(qint64 carId, qint64 categoryId)
{
    delegate.feedback().showLoader();
    requestModel<CarsModel>(
        DriverCarRoutes::ChangeCarCategory(carId, categoryId), this,
        [this](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            const std::optional<CarsModel> car = reply.as<CarsModel>();
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            // The screen is told of a change only with a car that could be read.
            if (!car || !screen)
                return;
            screen->carCategoryChanged(*car);
        },
        [this](const CustomAPIError& error) {
            EditCarCategoryPresenterDelegate* screen = delegate.get();
            if (!screen)
                return;
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
