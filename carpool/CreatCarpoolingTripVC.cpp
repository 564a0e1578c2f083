#include "carpool/CreatCarpoolingTripVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

CreatCarpoolingTripVC::CreatCarpoolingTripVC()
    : PendingScreen(L(QStringLiteral("create_trip")), AppColors::background())
{
}
