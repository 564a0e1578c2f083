#pragma once

// Fills the maps group of the screen makers; called once at start.
namespace MapsScreens {
void install();
}
