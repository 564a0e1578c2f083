#pragma once

// Fills the carpool group of the screen makers; called once at start.
namespace CarpoolScreens {
void install();
}
