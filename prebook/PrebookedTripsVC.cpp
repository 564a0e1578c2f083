/*
 * Passes the main colour to the base and adds nothing.
 */
#include "prebook/PrebookedTripsVC.h"

#include "ui/AppColors.h"

PrebookedTripsVC::PrebookedTripsVC()
    : BaseVC(AppColors::main())
{
}
