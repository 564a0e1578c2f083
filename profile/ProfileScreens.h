#pragma once

// Fills the profile group of the screen makers; called once at start.
namespace ProfileScreens {
void install();
}
