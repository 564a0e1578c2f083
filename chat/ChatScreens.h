#pragma once

// Fills the chat group of the screen makers; called once at start.
namespace ChatScreens {
void install();
}
