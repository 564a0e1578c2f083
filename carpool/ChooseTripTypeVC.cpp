#include "carpool/ChooseTripTypeVC.h"

ChooseTripTypeVC::ChooseTripTypeVC()
    : BasePopupVC()
{
}
