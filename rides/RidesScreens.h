#pragma once

// Fills the rides group of the screen makers; called once at start.
namespace RidesScreens {
void install();
}
