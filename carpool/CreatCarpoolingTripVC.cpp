#include "carpool/CreatCarpoolingTripVC.h"

#include "ui/AppColors.h"

CreatCarpoolingTripVC::CreatCarpoolingTripVC()
    : ViewControllerWithTitle(QStringLiteral("create_trip"), AppColors::background())
{
}
