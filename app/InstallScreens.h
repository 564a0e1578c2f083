#pragma once

// Fills every feature's group of the screen makers (app/Screens.h) and the wiring
// that names feature classes. Called once at start, before the first screen.
void installScreens();
