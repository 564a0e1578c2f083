/*
 * Loads the categories a car may take and sends the chosen one to the server. Both requests show
 * the screen's loader first and dismiss it in either reply, and the screen is looked up again at
 * each step because it is held weakly. Loaded categories go to the grid through
 * updateEmptyState(), while a successful change goes past the grid to the list that opened it.
 */
#include "cars/EditCarCategoryPresenter.h"

#include "cars/EditCarCategoryVC.h"
#include "cars/core/EditCarCategoryVCDelegate.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"

EditCarCategoryPresenter::EditCarCategoryPresenter(const CarsModel& car, QObject* screen)
    : QObject(screen)
    , selectedCar(car)
    , delegate(screen)
{
}

namespace {

// The screen through its presenter protocol (it is a screen's loader twice over).
EditCarCategoryPresenterDelegate* viewOf(EditCarCategoryVC* screen)
{
    return screen;
}

} // namespace

void EditCarCategoryPresenter::getCategories()
{
    if (EditCarCategoryVC* screen = delegate.get())
        viewOf(screen)->showLoader();
    requestModel<QList<CarCategoryModel>>(
        DriverCarRoutes::GetCarCategoriesWithPriority(), this,
        [this](const AnyModel& reply) {
            if (EditCarCategoryVC* screen = delegate.get())
                viewOf(screen)->dismissLoader();
            // A reply that holds no category list leaves the categories and the grid as they were;
            // the loader is already gone.
            const std::optional<QList<CarCategoryModel>> list = reply.as<QList<CarCategoryModel>>();
            if (!list)
                return;
            // Stored before the screen is told, because updateEmptyState() rebuilds the grid from
            // this list.
            categories = *list;
            if (EditCarCategoryVC* screen = delegate.get()) {
                viewOf(screen)->updateEmptyState(categories.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError(CustomAPIError::notFound))
                        : std::nullopt);
            }
        },
        [this](const CustomAPIError& error) {
            // Cleared before showApiError(), which rebuilds the grid, so the error stands over an
            // empty grid.
            categories.clear();
            EditCarCategoryVC* screen = delegate.get();
            if (!screen)
                return;
            viewOf(screen)->dismissLoader();
            viewOf(screen)->showApiError(error);
        });
}

void EditCarCategoryPresenter::changeCategory(qint64 carId, qint64 categoryId)
{
    if (EditCarCategoryVC* screen = delegate.get())
        viewOf(screen)->showLoader();
    requestModel<CarsModel>(
        DriverCarRoutes::ChangeCarCategory(carId, categoryId), this,
        [this](const AnyModel& reply) {
            if (EditCarCategoryVC* screen = delegate.get())
                viewOf(screen)->dismissLoader();
            const std::optional<CarsModel> car = reply.as<CarsModel>();
            EditCarCategoryVC* screen = delegate.get();
            if (!car || !screen)
                return;
            // A null delegate makes the cast give null, and the change then goes unreported. The
            // list closes the grid in this call, so the loader is dismissed beforehand.
            if (auto* list = dynamic_cast<EditCarCategoryVCDelegate*>(screen->delegate.data()))
                list->carCategoryChanged(*car, screen->carIndex);
        },
        [this](const CustomAPIError& error) {
            EditCarCategoryVC* screen = delegate.get();
            if (!screen)
                return;
            viewOf(screen)->dismissLoader();
            // The chosen category is kept, so the user can press save again.
            viewOf(screen)->showErrorWithMessage(error.message());
        });
}
