#pragma once

// Fills the cars group of the screen makers; called once at start.
namespace CarsScreens {
void install();
}
