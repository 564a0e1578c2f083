#include "maps/ChooseLocationPopup.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChooseLocationPopup::ChooseLocationPopup(LocationType type)
    : PendingScreen(QString(), AppColors::background())
    , kind(type)
{
}
