#pragma once

// Fills the home group of the screen makers; called once at start.
namespace HomeScreens {
void install();
}
