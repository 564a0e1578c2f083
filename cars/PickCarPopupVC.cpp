#include "cars/PickCarPopupVC.h"

PickCarPopupVC::PickCarPopupVC()
    : BasePopupWithoutDismissVC()
{
}
