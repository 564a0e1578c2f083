#include "trips/RateDriverPopupVC.h"

RateDriverPopupVC::RateDriverPopupVC(const PersonModel& person)
    : BasePopupVC()
    , rated(person)
{
}
