/*
 * Fills Screens::cars with functions that build the car screens, so a caller can open one without
 * including its class.
 */
#include "cars/CarsScreens.h"

#include "app/Screens.h"
#include "cars/AddCarViewController.h"
#include "cars/CarsViewController.h"
#include "cars/PickCarPopupVC.h"

void CarsScreens::install()
{
    Screens::cars.cars = [](const QString& title, const QColor& colour) {
        return new CarsViewController(title, colour);
    };
    Screens::cars.addCar = [](const QString& title, const QColor& colour, QObject* delegate) {
        auto* screen = new AddCarViewController(title, colour);
        // The constructor takes no delegate, so it is set before the screen is handed out.
        screen->delegate = delegate;
        return screen;
    };
    Screens::cars.pickCarPopup = [](const std::shared_ptr<PreboookingRequestModel>& model) {
        return new PickCarPopupVC(model);
    };
}
