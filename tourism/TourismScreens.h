#pragma once

// Fills the tourism group of the screen makers; called once at start.
namespace TourismScreens {
void install();
}
