#pragma once

// Fills the auth group of the screen makers; called once at start.
namespace AuthScreens {
void install();
}
