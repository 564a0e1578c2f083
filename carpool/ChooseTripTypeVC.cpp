#include "carpool/ChooseTripTypeVC.h"

#include "ui/AppColors.h"
#include "ui/Localization.h"

ChooseTripTypeVC::ChooseTripTypeVC()
    : PendingScreen(QString(), AppColors::background())
{
}
