#include "trips/CancelTripPopupVC.h"

CancelTripPopupVC::CancelTripPopupVC()
    : BasePopupWithoutDismissVC()
{
}
