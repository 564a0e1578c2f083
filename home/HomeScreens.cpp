/*
 * Registers a maker that creates a new PassengerHomeVC at each call.
 */
#include "home/HomeScreens.h"

#include "app/Screens.h"
#include "home/PassengerHomeVC.h"

void HomeScreens::install()
{
    Screens::home.passengerHome = [](const QColor& colour) { return new PassengerHomeVC(colour); };
}
