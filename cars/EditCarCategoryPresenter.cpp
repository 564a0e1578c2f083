#include "cars/EditCarCategoryPresenter.h"

#include "cars/EditCarCategoryVC.h"
#include "cars/core/EditCarCategoryVCDelegate.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"

EditCarCategoryPresenter::EditCarCategoryPresenter(const CarsModel& car, QObject* parent)
    : QObject(parent)
    , selectedCar(car)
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
    if (delegate)
        viewOf(delegate)->showLoader();
    requestModel<QList<CarCategoryModel>>(
        DriverCarRoutes::GetCarCategoriesWithPriority(), this,
        [this](const AnyModel& reply) {
            if (delegate)
                viewOf(delegate)->dismissLoader();
            const std::optional<QList<CarCategoryModel>> list = reply.as<QList<CarCategoryModel>>();
            if (!list)
                return;
            categories = *list;
            if (delegate) {
                viewOf(delegate)->updateEmptyState(categories.isEmpty()
                        ? std::optional<CustomAPIError>(CustomAPIError(CustomAPIError::notFound))
                        : std::nullopt);
            }
        },
        [this](const CustomAPIError& error) {
            categories.clear();
            if (!delegate)
                return;
            viewOf(delegate)->dismissLoader();
            viewOf(delegate)->showApiError(error);
        });
}

void EditCarCategoryPresenter::changeCategory(qint64 carId, qint64 categoryId)
{
    if (delegate)
        viewOf(delegate)->showLoader();
    requestModel<CarsModel>(
        DriverCarRoutes::ChangeCarCategory(carId, categoryId), this,
        [this](const AnyModel& reply) {
            if (delegate)
                viewOf(delegate)->dismissLoader();
            const std::optional<CarsModel> car = reply.as<CarsModel>();
            if (!car || !delegate)
                return;
            if (auto* list = dynamic_cast<EditCarCategoryVCDelegate*>(delegate->delegate.data()))
                list->carCategoryChanged(*car, delegate->carIndex);
        },
        [this](const CustomAPIError& error) {
            if (!delegate)
                return;
            viewOf(delegate)->dismissLoader();
            viewOf(delegate)->showErrorWithMessage(error.message());
        });
}
