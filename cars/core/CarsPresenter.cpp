/*
 * Loads the captain's cars into listItems and has the server delete one or make one the default,
 * changing the list only when the reply confirms it. Each reply finds its car again by id, since
 * rows may have moved while the request ran. The list is updated even if the screen has gone;
 * otherwise the screen is then told which rows changed. A new default car also goes into the
 * stored user, so that session and list agree.
 */
#include "cars/core/CarsPresenter.h"

#include "auth/core/AppUser.h"
#include "cars/core/CarsPresenterDelegate.h"
#include "net/DriverCarRoutes.h"
#include "net/ReplyHandling.h"

CarsPresenter::CarsPresenter(QObject* parent)
    : QObject(parent)
{
}

CarsPresenterDelegate* CarsPresenter::view() const
{
    return delegate.get();
}

// Returns the first match from the top. A car without an id never matches, and a car that has left
// the list gives nothing.
std::optional<int> CarsPresenter::indexOf(qint64 carId) const
{
    for (int i = 0; i < listItems.size(); ++i) {
        if (listItems.at(i).id == carId)
            return i;
    }
    return std::nullopt;
}

void CarsPresenter::getAllCars()
{
    delegate.feedback().showLoader();
    requestModel<QList<CarsModel>>(
        DriverCarRoutes::getAllCars(), this,
        [this](const AnyModel& reply) {
            // A reply that can't be read as a list counts as an empty one, so no rows of an
            // earlier load stay behind the not-found state.
            listItems = reply.as<QList<CarsModel>>().value_or(QList<CarsModel>());
            CarsPresenterDelegate* d = view();
            if (!d)
                return;
            delegate.feedback().dismissLoader();
            d->updateEmptyState(listItems.isEmpty()
                    ? std::optional<CustomAPIError>(CustomAPIError(CustomAPIError::notFound))
                    : std::nullopt);
        },
        [this](const CustomAPIError& error) {
            listItems.clear();
            CarsPresenterDelegate* d = view();
            if (!d)
                return;
            delegate.feedback().dismissLoader();
            d->showApiError(error);
        });
}

void CarsPresenter::deleteCar(qint64 carId, int index)
{
    Q_UNUSED(index) // the reply looks its car up by id
    delegate.feedback().showLoader();
    requestModel<qint64>(
        DriverCarRoutes::deleteCar(carId), this,
        [this, carId](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            if (!reply.as<qint64>())
                return;
            const std::optional<int> at = indexOf(carId);
            if (!at)
                return;
            // The row leaves before the delegate hears of it: with rows 0 to 4, deleting row 2
            // moves old row 3 to index 2, and then carDeleted(2) runs.
            listItems.removeAt(*at);
            if (CarsPresenterDelegate* d = view())
                d->carDeleted(*at);
        },
        [this, carId](
            const CustomAPIError& error) { handleRequestError(error.message(), carId, false); });
}

void CarsPresenter::setDefaultCar(qint64 carId, int index)
{
    Q_UNUSED(index) // the reply looks its car up by id
    delegate.feedback().showLoader();
    requestModel<bool>(
        DriverCarRoutes::SetThisCarDefault(carId), this,
        [this, carId](const AnyModel& reply) {
            const std::optional<bool> answer = reply.as<bool>();
            // True goes on, false is a refusal with its own message, and an unreadable reply gives
            // an empty message, which handleRequestError doesn't show.
            if (answer != std::optional<bool>(true)) {
                // A refusal is no success: the tapped radio goes back to its car's flag.
                const QString message = answer
                    ? CustomAPIError(CustomAPIError::operationNotCompleted).message()
                    : QString();
                handleRequestError(message, carId, true);
                return;
            }
            delegate.feedback().dismissLoader();
            const std::optional<int> at = indexOf(carId);
            if (!at)
                return;
            // The server keeps one default car; so does the list.
            QList<int> former;
            // Sets the flag on every car and notes the rows that lose it. With row 1 the default
            // and row 3 chosen, former is [1], and only rows 1 and 3 are announced.
            for (int i = 0; i < listItems.size(); ++i) {
                CarsModel& car = listItems[i];
                const bool chosen = i == *at;
                if (!chosen && car.isDefault.value_or(false))
                    former.append(i);
                car.isDefault = chosen;
            }
            // Comes before the view check, so the user record follows the list even without a
            // screen.
            storeDefaultCar(listItems.at(*at));
            CarsPresenterDelegate* d = view();
            if (!d)
                return;
            for (int i : former)
                d->reloadCar(i);
            d->defaultCarChanged(*at);
        },
        [this, carId](
            const CustomAPIError& error) { handleRequestError(error.message(), carId, true); });
}

// The shared failure path of delete and set-default. Only set-default passes reconfigure as true,
// because its tapped row must be drawn again from the unchanged flag.
void CarsPresenter::handleRequestError(const QString& message, qint64 carId, bool reconfigure)
{
    CarsPresenterDelegate* d = view();
    if (!d)
        return;
    delegate.feedback().dismissLoader();
    if (!message.isEmpty())
        delegate.feedback().showErrorWithMessage(message);
    if (!reconfigure)
        return;
    if (const std::optional<int> at = indexOf(carId))
        d->reloadCar(*at);
}

void CarsPresenter::updateCarCategory(const CarsModel& car, int index)
{
    // A car with an id is found by that id alone; index serves only a car without one. An id no
    // longer listed changes nothing, rather than whatever row now sits at index.
    std::optional<int> at = car.id ? indexOf(*car.id) : std::nullopt;
    if (!at && !car.id && index >= 0 && index < listItems.size())
        at = index;
    if (!at)
        return;
    // Only the category is copied; the other fields of the listed car stay as they were loaded.
    listItems[*at].carCategory = car.carCategory;
    if (CarsPresenterDelegate* d = view())
        d->reloadCar(*at);
}

void CarsPresenter::storeDefaultCar(const CarsModel& car)
{
    // Accepting an offer sends the stored user's default car, so it follows the list.
    AppUser& session = AppUser::shared();
    // This is a copy, so the change reaches the session only through setUserData.
    std::optional<UserModel> user = session.userData();
    if (!user)
        return;
    user->defaultCar = car;
    session.setUserData(user);
}
