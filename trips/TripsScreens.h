#pragma once

// Fills the trips group of the screen makers; called once at start.
namespace TripsScreens {
void install();
}
