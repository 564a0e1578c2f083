/*
 * Runs the install step of twelve features in turn, so that the maker groups of Screens are filled
 * before anything is opened through them. A feature dropped from this list keeps empty makers, and
 * the Coordinator then shows a PendingScreen instead.
 */
#include "app/InstallScreens.h"

#include "auth/AuthScreens.h"
#include "carpool/CarpoolScreens.h"
#include "cars/CarsScreens.h"
#include "chat/ChatScreens.h"
#include "home/HomeScreens.h"
#include "maps/MapsScreens.h"
#include "prebook/PrebookScreens.h"
#include "profile/ProfileScreens.h"
#include "rides/RidesScreens.h"
#include "tourism/TourismScreens.h"
#include "trips/TripsScreens.h"
#include "wallet/WalletScreens.h"

void installScreens()
{
    AuthScreens::install();
    MapsScreens::install();
    WalletScreens::install();
    CarsScreens::install();
    ChatScreens::install();
    HomeScreens::install();
    TripsScreens::install();
    PrebookScreens::install();
    CarpoolScreens::install();
    RidesScreens::install();
    TourismScreens::install();
    ProfileScreens::install();
}
