#include "trips/ReasonsPopupVC.h"

ReasonsPopupVC::ReasonsPopupVC()
    : BasePopupVC()
{
}
