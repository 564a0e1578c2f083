/*
 * Defines the static maker groups of Screens. Their functions start empty, and calling an empty
 * std::function throws, so callers test a maker first.
 */
#include "app/Screens.h"

Screens::Auth Screens::auth;
Screens::Maps Screens::maps;
Screens::Wallet Screens::wallet;
Screens::Cars Screens::cars;
Screens::Chat Screens::chat;
Screens::Home Screens::home;
Screens::Trips Screens::trips;
Screens::Prebook Screens::prebook;
Screens::Carpool Screens::carpool;
Screens::Rides Screens::rides;
Screens::Tourism Screens::tourism;
Screens::Profile Screens::profile;
