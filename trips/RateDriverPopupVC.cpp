#include "trips/RateDriverPopupVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

RateDriverPopupVC::RateDriverPopupVC(const PersonModel& person)
    : PendingScreen(QString(), AppColors::background())
    , rated(person)
{
}
