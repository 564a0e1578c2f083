#pragma once

// Fills the prebook group of the screen makers; called once at start.
namespace PrebookScreens {
void install();
}
