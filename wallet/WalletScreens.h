#pragma once

// Fills the wallet group of the screen makers; called once at start.
namespace WalletScreens {
void install();
}
